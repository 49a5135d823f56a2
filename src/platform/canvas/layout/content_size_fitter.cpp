#include "platform/canvas/layout/content_size_fitter.h"

namespace velkor {

void ContentSizeFitter::Fit(Axis axis) {
  if (!(axis == Axis::Horizontal ? fitWidth : fitHeight)) return;
  RectTransform& rect = Owner().GetRectTransform();
  Vector2 size = rect.Size();
  Along(axis, size) = Layout::Measure(Owner(), axis).preferred;
  if (size != rect.Size()) rect.SetSize(size);
}

}  // namespace velkor
