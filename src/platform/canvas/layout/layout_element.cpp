#include "platform/canvas/layout/layout_element.h"

namespace velkor {

LayoutSize LayoutElement::Overrule(LayoutSize size, Axis axis) const {
  const auto pick = [axis](Vector2 stated, float otherwise) {
    return Along(axis, stated) >= 0 ? Along(axis, stated) : otherwise;
  };
  return {pick(min, size.min), pick(preferred, size.preferred), pick(flexible, size.flexible)};
}

}  // namespace velkor
