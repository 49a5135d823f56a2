#pragma once

#include "platform/scene/component.h"

namespace velkor {

/// Confines what lies below its object to the object's rectangle, for drawing and for pointers. A
/// canvas with its own sorting escapes the masks above it.
class Mask : public Component {
 public:
  static void Describe(TypeBuilder<Mask>& type);

  bool showGraphic = true;  ///< When false, its object's own graphic only catches pointers.
};

}  // namespace velkor
