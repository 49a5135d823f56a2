#pragma once

#include "platform/scene/component.h"

namespace velkor {

class Camera;

/// Keeps a camera's picture to one shape, with bars at the sides or at the top and bottom.
class AdapterScreen : public Component {
 public:
  static void Describe(TypeBuilder<AdapterScreen>& type);

  float standardAspect = 1.78f;
  Ref<Camera> targetCamera;   ///< By default, its own.
  float refreshInterval = 1;  ///< Seconds between looks at the screen.

 private:
  void OnStart() override;
  void OnFrame() override;
  void Clip();

  float lastTime = 0;
};

/// Scales a backdrop of the reference size so that it covers the screen.
class ScreenImage : public Component {
 public:
  static void Describe(TypeBuilder<ScreenImage>& type);

 private:
  void OnWake() override;
};

/// Stretches an image of a panel past the safe area's left inset, to the screen's edge.
class UIAdjustFullScreenImage : public Component {
 public:
  static void Describe(TypeBuilder<UIAdjustFullScreenImage>& type);

 private:
  void OnWake() override;
};

/// The factor that `FontScale` applies.
inline constexpr float kFontScaleSize = 1;

/// Scales the font size of the text on its object, once.
class FontScale : public Component {
 public:
  static void Describe(TypeBuilder<FontScale>& type);

 private:
  void OnWake() override;
};

}  // namespace velkor
