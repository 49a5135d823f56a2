#pragma once

#include <optional>

#include "platform/core/geometry.h"

namespace velkor {

/// A camera with `isDragMask` also takes the drags that start on this layer.
inline constexpr int kDragMaskLayer = 9;

/// What keeps a dragged camera gliding after the finger has let go.
class Momentum {
 public:
  /// How long a camera takes to come back inside its bounds.
  static constexpr float kReturnSeconds = 0.5f;

  /// Takes in most of one drag step times `gain`.
  void Gather(Vector3 step, float gain);
  void Add(Vector3 push) { velocity += push; }
  void Stop() { velocity = {}; }

  /// Whether enough is left to move a camera.
  bool IsGliding() const;
  /// Lets it decay for one frame, and returns the way that it covers meanwhile.
  Vector3 Spend(float deltaTime);

 private:
  Vector3 velocity;
};

/// `value` held between `low` and `high`. Where the two cross, because the view is wider than the
/// area, it is their middle: that shows the area centred, and it is the same place whichever side a
/// move comes from, so that a flight and the end of a drag come to rest at the same spot.
float ClampAxis(float value, float low, float high);

/// The point of the box that is nearest to `point`, by `ClampAxis` on each axis. Its sides may be
/// infinite.
Vector3 ClampInto(Vector3 point, const Bounds& box);

/// Where `point` has to go to lie within `overstep` of the box; nothing when it does already.
std::optional<Vector3> PlaceWithin(Vector3 point, const Bounds& box, Vector3 overstep = {});

}  // namespace velkor
