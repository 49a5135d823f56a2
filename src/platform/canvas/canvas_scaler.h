#pragma once

#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

/// What decides the scale on a screen of another shape than the reference.
enum class ScreenMatch {
  Expand,  ///< The canvas is never smaller than the reference, either way.
  Shrink,  ///< Never larger.
  Width,
  Height,
};
void Describe(TypeBuilder<ScreenMatch>& type);

/// Scales the root canvas on its object with the screen.
class CanvasScaler : public Component {
 public:
  static void Describe(TypeBuilder<CanvasScaler>& type);

  /// Pixels a canvas unit, on a screen of this size.
  float ScaleFor(Vector2 screenSize) const;

  Vector2 referenceResolution{1136, 640};
  ScreenMatch match = ScreenMatch::Expand;
  float worldPixelsPerUnit = 1;  ///< How finely text is drawn on a world canvas.

 private:
  void OnEnable() override;
};

}  // namespace velkor
