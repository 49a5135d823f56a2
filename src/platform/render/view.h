#pragma once

#include "platform/core/geometry.h"
#include "platform/core/matrix.h"
#include "platform/scene/layers.h"

namespace velkor {

/// Where a picture is seen from and where it goes.
struct View {
  /// One unit a pixel, from the bottom left.
  static View Flat(Vector2 size);

  /// False only when no part of the box can be in the picture.
  bool MaySee(const Bounds& box) const;

  Matrix worldToClip;
  Rect viewport;  ///< Pixels of the target.
  Vector3 position;
  Quaternion rotation;
  LayerMask layers;
};

}  // namespace velkor
