/*
 * Runs a world map with two looks: an overview image that scales, and a grid of tiles seen at the
 * largest scale. Wheel and pinch both end in Scroll, which clamps the scale, keeps the map over
 * the screen and starts the fade between the looks. _isBig tells which look is current, and
 * _enableScale blocks further zooming until the fade completes. Dragging goes through the same
 * bounds as zooming, while MoveTo bypasses them.
 */
#include "sea/map/world_map/ui_map.h"

#include "frame/boot/app_boot.h"
#include "frame/lua/s_lua_moudule.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/object_template.h"
#include "platform/canvas/image.h"
#include "platform/core/type_builder.h"
#include "platform/input/input.h"
#include "platform/render/sprite.h"
#include "platform/tween/tweens.h"

namespace velkor {
namespace {

constexpr int kTilesPerSide = 8;
constexpr float kTileSize = 512;
constexpr float kSmallestScale = 0.6f;
constexpr float kLargestScale = 3.09f;
constexpr float kZoomStep = 0.25f;
constexpr float kZoomAllTheWay = 100;
constexpr float kMoveShare = 0.1f;
constexpr Vector2 kReferenceScreen{1136, 640};
constexpr Vector2 kFrameOffset{-20, 23};

/// Along one axis. A map that is smaller than the screen sticks to its lower end.
float Cover(float centre, float size, float screen) {
  // A size of 2048 on a screen of 1136 gives a slack of 456, so the centre stays within -456 and
  // 456. A size of 800 gives -168; min is applied last, so the result is then -168 for every
  // centre.
  const float slack = (size - screen) / 2;
  return std::min(std::max(centre, -slack), slack);
}

}  // namespace

void UIMap::Describe(TypeBuilder<UIMap>& type) {
  type.Base<Component>()
      .Field<&UIMap::rootMap>("rootMap", Stored | Scripted)
      .Field<&UIMap::boxMap>("boxMap", Stored | Scripted)
      .Field<&UIMap::imgMap>("imgMap", Stored | Scripted)
      .Field<&UIMap::stopDrag>("stopDrag", Stored | Scripted);
}

RectTransform& UIMap::MapRect() const {
  return imgMap->Owner().GetRectTransform();
}

void UIMap::OnWake() {
  const auto tileTemplate = BuiltinResources::Load<ObjectTemplate>("map/MapImgItem");
  constexpr float kMiddle = (kTilesPerSide - 1) / 2.0f;
  for (int i = 0; i < kTilesPerSide * kTilesPerSide; ++i) {
    const Ref<Sprite> sprite = BuiltinResources::Load<Sprite>("map/Map_" + std::to_string(i + 1));
    // A tile without a sprite leaves a gap, and the others keep their places.
    if (!sprite) continue;

    SceneObject& tile = *Instantiate(tileTemplate->Root(), rootMap);
    // Rows run from the top left, and the integer division picks the row. Index 9 is column 1, row
    // 1, so its cell is (-2.5, 2.5) and its centre (-1280, 1280).
    const Vector3 cell{i % kTilesPerSide - kMiddle, kMiddle - i / kTilesPerSide, 0};
    tile.GetTransform().SetLocalScale(kOne);
    tile.GetTransform().SetLocalPosition(cell * kTileSize);
    Image& image = *tile.GetComponent<Image>();
    image.SetSprite(sprite);
    image.SetNativeSize();
  }
}

void UIMap::OnStart() {
  // The clamp in Scroll cuts this to the largest scale, so opening takes the same path as zooming
  // in fully, event included.
  Scroll(kZoomAllTheWay);
}

void UIMap::OnFrame() {
  // Just the sign counts: a fast spin of the wheel moves the scale by one step a frame, like a
  // slow one.
  if (!stopDrag && Input::Wheel() != 0) Scroll(Sign(Input::Wheel()) * kZoomStep);
  FollowPinch();
  boxMap->SetAnchoredPosition(MapRect().AnchoredPosition() + kFrameOffset);
}

void UIMap::FollowPinch() {
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.size() < 2 || stopDrag) {
    // Forgets the distance, so that the next pinch does not compare itself with this one.
    _lastTouchDistance = 0;
    return;
  }
  const float distance = Distance(touches[0].position, touches[1].position);
  const float widening = distance - std::exchange(_lastTouchDistance, distance);
  // In the frame in which the second finger lands, the stored distance is still 0 and the whole
  // gap would pass for a widening.
  if (touches[1].phase != TouchPhase::Began && widening != 0) Scroll(Sign(widening) * kZoomStep);
}

void UIMap::Scroll(float x) {
  if (!_enableScale) return;
  RectTransform& map = MapRect();
  const float scale = Clamp(map.LocalScale().x + x, kSmallestScale, kLargestScale);
  // From 3.09 a step of -0.25 would give 2.84, but the scale stays put and the overview fades in;
  // the next step after the fade does the shrinking.
  if (_isBig && scale < kLargestScale) return ShowTiles(false);

  map.SetLocalScale(kOne * scale);
  // The allowed range depends on the scale, so the old position has to be clamped anew.
  SetMaoPosition(map.AnchoredPosition());
  // Turning further in while the tiles show must not repeat the fade or the event. Clamp returns
  // the limit itself, which makes the comparison exact.
  if (_isBig || scale < kLargestScale) return;

  ShowTiles(true);
  if (AppBoot::instance && AppBoot::instance->slua) {
    AppBoot::instance->slua->SendEvent("UIMapShow", "");
  }
}

void UIMap::ShowTiles(bool isBig) {
  _isBig = isBig;
  _enableScale = false;
  if (isBig) {
    imgMap->SetColor(kWhite);
  } else {
    imgMap->Owner().SetActive(true);
  }
  Tweens::Tint(*imgMap, kWhite.WithAlpha(isBig ? 0 : 1), _tweenTime).OnComplete(*this, [this] {
    _enableScale = true;
  });
}

void UIMap::SetMaoPosition(Vector2 p) {
  RectTransform& map = MapRect();
  const Vector2 size = Scale(map.Size(), map.LocalScale().XY());
  map.SetAnchoredPosition(
      {Cover(p.x, size.x, kReferenceScreen.x), Cover(p.y, size.y, kReferenceScreen.y)});
}

void UIMap::MoveTo(float x, float y) {
  // Meant to be called repeatedly: a gap of 100 shrinks to 90, then 81.
  MapRect().SetAnchoredPosition(Lerp(MapRect().AnchoredPosition(), Vector2{x, y}, kMoveShare));
}

void UIMap::OnDrag(const PointerEventData& data) {
  if (Input::Touches().size() <= 1) SetMaoPosition(MapRect().AnchoredPosition() + data.delta);
}

}  // namespace velkor
