#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace velkor {

/// A marker on the world map. A tap counts only on a collider of its own object.
class MapTitle : public Component {
 public:
  static void Describe(TypeBuilder<MapTitle>& builder);

  /// Tints the first sprite on or below it.
  void SetColor(Color color);

  int id = 0;
  int type = 0;  ///< These two mean what the scripts make of them.
  int value = 0;
};

}  // namespace velkor
