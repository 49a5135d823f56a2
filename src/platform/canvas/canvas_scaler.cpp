/*
 * Derives the pixels for one canvas unit from the screen and reference sizes, and refits the
 * canvas when enabled.
 */
#include "platform/canvas/canvas_scaler.h"

#include "platform/canvas/canvas.h"

namespace velkor {

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
  const float byWidth = screenSize.x / referenceResolution.x;
  const float byHeight = screenSize.y / referenceResolution.y;
  if (match == ScreenMatch::Width) return byWidth;
  if (match == ScreenMatch::Height) return byHeight;
  // A 1920x1080 screen with a 960x720 reference gives 2 and 1.5; `Expand` takes 1.5, leaving
  // 1280x720 units.
  return match == ScreenMatch::Expand ? std::min(byWidth, byHeight) : std::max(byWidth, byHeight);
}

void CanvasScaler::OnEnable() {
  if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->Fit();
}

}  // namespace velkor
