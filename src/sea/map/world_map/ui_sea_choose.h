#pragma once

#include "platform/core/color.h"
#include "platform/scene/transform.h"

namespace velkor {

class Image;

/// The map for choosing a sea. The wheel zooms into the point under the mouse, then fades the big
/// map away to show the small one, and then fades it back. W and S zoom and fade in one go.
class UISeaChoose : public Component {
 public:
  static void Describe(TypeBuilder<UISeaChoose>& type);

  /// A turn of the wheel, in notches; inwards is positive.
  void Pinch(float v);

  Ref<Image> imgBigMap;
  Ref<Transform> mapRoot;   ///< The space in which the mouse is measured.
  Ref<Transform> map;       ///< What is zoomed.
  Ref<Transform> smallMap;  ///< Is moved so as to centre the chosen point.
  float alphaSpeed = 1;
  float scaleSpeed = 1;  ///< Of the wheel.
  float speed = 1;       ///< Of the keys.

 private:
  /// What the wheel does next.
  enum class WheelUse { Zoom, FadeOut, FadeIn };

  void OnFrame() override;

  void LocateMouse();
  void ZoomTo(float newDelta);
  void Fade();
  void FollowKeys();

  float delta = 0;  ///< From the overview (0) to fully zoomed in (1).
  Vector3 pos;      ///< Where `map` is when fully zoomed in.
  WheelUse changeAlpha = WheelUse::Zoom;
  std::optional<float> stage;  ///< The alpha that the big map is fading to.
};

}  // namespace velkor
