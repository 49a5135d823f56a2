/*
 * Sizes a speech bubble to its text, places it over a sea point and has it destroyed after its
 * time. `SetData` does all of this once, and `Follow` then repeats the placing in each frame while
 * there is a target. Without a battle map `SetData` takes no camera and uses the point as it is
 * given.
 */
#include "sea/map/overlays/dialog_box.h"

#include "frame/utils/tools.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/core/type_builder.h"
#include "platform/render/camera.h"
#include "platform/scene/rect_transform.h"
#include "sea/map/battle_map.h"

namespace velkor {
namespace {

constexpr float kWidestText = 600;
constexpr Vector2 kPadding{30, 20};
constexpr Vector2 kTailLeft{0.27f, 0};
constexpr Vector2 kTailRight{0.73f, 0};

}  // namespace

void DialogBox::Describe(TypeBuilder<DialogBox>& type) {
  type.Base<SeaLabel>()
      .Field<&DialogBox::objtalkBg>("objtalkBg", Stored)
      .Field<&DialogBox::texContent>("texContent", Stored)
      .Field<&DialogBox::bg>("bg", Stored);
}

void DialogBox::SetData(const std::string& content, float duration, int dir, Vector3 pos) {
  texContent->SetText(content);
  RectTransform& bubble = bg->Owner().GetRectTransform();
  // The width comes first, since a text that stretches with the bubble wraps to it.
  const float width = std::min(texContent->preferredWidth(), kWidestText);
  bubble.SetSizeDelta(Vector2{width, 0} + kPadding);
  // Text that prefers 800 units is held to 600, which makes the bubble 630 wide. Empty text gets
  // no height, which leaves the 20 of the padding.
  bubble.SetSizeDelta(Vector2{width, content.empty() ? 0 : texContent->preferredHeight()} +
                      kPadding);
  bubble.SetPivot(dir == 1 ? kTailLeft : kTailRight);

  if (BattleMap::instance) {
    seaCamera = BattleMap::instance->cameraSea->GetTransform();
    pos = Tools::CalculatePosOffest(pos, seaCamera->Position(), height);
  }
  // Without a target this place is final; with one and a camera, `Follow` at once replaces it.
  GetTransform().SetPosition(pos);
  Follow();
  Destroy(Owner(), duration);
}

void DialogBox::Follow() {
  if (target) StandOver(target->Position());
}

}  // namespace velkor
