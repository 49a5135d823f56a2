/*
 * Drives a map chooser whose wheel goes through three uses in turn: zooming, fading the big map
 * out and fading it in. Pinch advances the zoom or sets the target alpha in stage; Fade then works
 * towards it frame by frame and, once there, switches to the next use. The keys take a shorter
 * way, deriving scale and alpha straight from delta. Both ways share delta and pos.
 */
#include "sea/map/world_map/ui_sea_choose.h"

#include "platform/canvas/image.h"
#include "platform/canvas/screen_points.h"
#include "platform/core/type_builder.h"
#include "platform/input/input.h"
#include "platform/scene/rect_transform.h"

namespace velkor {
namespace {

constexpr Vector2 kBigArea{495, 340};
constexpr Vector2 kSmallArea{249, 155};
constexpr float kZoomedScale = 2;
constexpr float kAlphaTolerance = 0.0001f;

}  // namespace

void UISeaChoose::Describe(TypeBuilder<UISeaChoose>& type) {
  type.Base<Component>()
      .Field<&UISeaChoose::imgBigMap>("imgBigMap", Stored)
      .Field<&UISeaChoose::mapRoot>("mapRoot", Stored)
      .Field<&UISeaChoose::map>("map", Stored)
      .Field<&UISeaChoose::smallMap>("smallMap", Stored)
      .Field<&UISeaChoose::alphaSpeed>("alphaSpeed", Stored)
      .Field<&UISeaChoose::scaleSpeed>("scaleSpeed", Stored)
      .Field<&UISeaChoose::speed>("speed", Stored);
}

void UISeaChoose::OnFrame() {
  if (Input::Wheel() != 0) Pinch(Input::Wheel());
  if (stage) Fade();
  FollowKeys();
}

void UISeaChoose::LocateMouse() {
  const std::optional<Vector2> mouse =
      ScreenPoints::ToLocal(mapRoot->Owner().GetRectTransform(), Input::PointerPosition(),
                            ScreenPoints::CameraOf(mapRoot->Owner()));
  // With no local point to be had, the last chosen position stays.
  if (!mouse) return;
  // Rescales from the big map's area to the small one's, and negates it so that the chosen point
  // moves to the centre. A mouse at (99, 68) gives (-49.8, -31).
  pos = -Vector3(mouse->x / kBigArea.x * kSmallArea.x, mouse->y / kBigArea.y * kSmallArea.y, 0);
  smallMap->SetLocalPosition(pos);
}

void UISeaChoose::ZoomTo(float newDelta) {
  delta = Clamp01(newDelta);
  map->SetLocalScale(kOne * Lerp(1.0f, kZoomedScale, delta));
}

void UISeaChoose::Pinch(float v) {
  if (changeAlpha == WheelUse::Zoom) {
    LocateMouse();
    ZoomTo(delta + Time::Delta() * v * scaleSpeed);
    map->SetLocalPosition(Slerp(Vector3(), pos, delta));
    // Reaching full zoom just changes what the wheel does; the fade waits for another turn.
    if (delta == 1) changeAlpha = v > 0 ? WheelUse::FadeOut : WheelUse::FadeIn;
  } else if (changeAlpha == WheelUse::FadeIn) {
    // A turn in either direction brings the big map back, whereas fading out takes an inward one.
    stage = 1;
  } else if (v > 0) {
    stage = 0;
  }
}

void UISeaChoose::Fade() {
  // Covers a share of what remains, so it slows down near the target: at a share of 0.1, alpha
  // goes 1, 0.9, 0.81. The tolerance below is what ends the fade.
  const float alpha = Lerp(imgBigMap->GetColor().a, *stage, Time::Delta() * alphaSpeed);
  imgBigMap->SetAlpha(alpha);
  if (std::abs(alpha - *stage) >= kAlphaTolerance) return;

  stage.reset();
  changeAlpha = changeAlpha == WheelUse::FadeOut ? WheelUse::FadeIn : WheelUse::Zoom;
}

void UISeaChoose::FollowKeys() {
  // Taken on the press, not while held, so the chosen point stays fixed for the whole zoom.
  if (Input::WasKeyPressed(Key::W)) LocateMouse();
  const bool isGoingOut = Input::IsKeyHeld(Key::S);
  // The bools subtract to 1, 0 or -1, so holding both keys cancels out.
  const int direction = Input::IsKeyHeld(Key::W) - isGoingOut;
  if (direction == 0) return;

  ZoomTo(delta + direction * Time::Delta() * speed);
  imgBigMap->SetAlpha(1 - delta);
  // Fully zoomed out, no point is chosen any more and the small map returns to its origin.
  if (isGoingOut && delta == 0) smallMap->SetLocalPosition({});
}

}  // namespace velkor
