/*
 * Shows floating texts that rise and then remove themselves. There are two ways in: `Show` takes a
 * pooled label, fills it through `SetText` and starts it with `StartRise`, while the ready-made
 * looks go through `Play` with fixed colours, offsets and duration. Both end in `DestroySelf`,
 * called when the move completes.
 */
#include "fight/scene/overlays/fight_damage_label.h"

#include "fight/scene/fight_3d.h"
#include "fight/scene/fight_bundles.h"
#include "frame/pools/object_pool_manager.h"
#include "platform/canvas/text/text.h"
#include "platform/core/type_builder.h"
#include "platform/tween/tweens.h"

namespace velkor {
namespace {

// Also the time that a shaking label waits before it rises.
constexpr float kShakeSeconds = 0.2f;
constexpr Vector3 kShakeStrength{0.5f, 0.5f, 0};
constexpr float kNearScale = 0.6f;

constexpr float kPresetSeconds = 1;
constexpr Color kCureColor{0, 1, 0};
constexpr Color kHurtColor{1, 0, 0};
constexpr Color kSkillColor{1, 0.7f, 0};
constexpr Color kBuffColor = Color32{242, 90, 90}.ToColor();
constexpr Vector3 kSkillOffset{0.5f, 1.5f, 0};
constexpr Vector3 kBuffOffset{0.5f, 1, 0};
constexpr Vector3 kCritOffset{1, 1, 0};

}  // namespace

void FightDamageLabel::Describe(TypeBuilder<FightDamageLabel>& type) {
  type.Base<Component>()
      .Field<&FightDamageLabel::txt>("txt", Stored)
      .Method<&FightDamageLabel::StartRise>("OnStart", Named);
}

void FightDamageLabel::Show(const FightLabel& label, Vector3 actorPosition) {
  // Without a fight scene there is no canvas to hang the text on, so this leaves before an item is
  // taken from the pool.
  if (!Fight3D::instance) return;
  const auto item =
      ObjectPoolManager::instance().GetPoolObj<DamagePoolObj>(FightBundle::kScene, label.asset);
  Transform& transform = item->itemObj->GetTransform();
  transform.SetParent(Fight3D::instance->rootUI);
  transform.SetLocalScale(kOne * label.scale);
  // The scale is local and the position is in world space, so both are set after the parent.
  transform.SetPosition(actorPosition + label.startOffset);

  FightDamageLabel& shown = *item->itemObj->GetComponent<FightDamageLabel>();
  // The label has to know its item before it starts, or `DestroySelf` would destroy the object
  // instead of returning it.
  shown.SetPoolObj(item);
  shown.SetText(label.text, label.endOffset, label.ease, label.time, label.shake);
  shown.StartRise();
}

void FightDamageLabel::SetText(const std::string& text, Vector3 offset, Ease riseEase,
                               float seconds, bool shakes) {
  txt->SetText(text);
  endOffset = offset;
  ease = riseEase;
  time = seconds;
  shake = shakes;
}

void FightDamageLabel::StartRise() {
  // The text leans back to face the camera, and rises the way it leans.
  const float tilt = txt->GetTransform().LocalEulerAngles().x * kDegToRad;
  // The y offset is split along the tilt and keeps its length: at 30 degrees, an offset of (0, 1,
  // 0) becomes about (0, 0.87, 0.5). The z of `endOffset` is not used.
  const Vector3 rise{endOffset.x, endOffset.y * std::cos(tilt), endOffset.y * std::sin(tilt)};

  if (shake) Tweens::ShakeScale(GetTransform(), kShakeStrength, 1, kShakeSeconds);
  // The delay lets the shake finish first. With a `time` of 1, a shaking label therefore ends
  // after 1.2 seconds and a still one after 1.
  Tweens::MoveBy(GetTransform(), rise, time)
      .Eased(ease)
      .Delayed(shake ? kShakeSeconds : 0)
      .OnComplete(*this, &FightDamageLabel::DestroySelf);
}

void FightDamageLabel::DestroySelf() {
  // A label that was never given a pool item is destroyed with its object.
  if (!poolObj) return Destroy(Owner());
  poolObj->ReturnToPool();
}

void FightDamageLabel::SizeNear() {
  GetTransform().SetLocalScale(kOne * kNearScale);
}

void FightDamageLabel::SetSkillHurt(int value) {
  PlayHurt(value, kSkillColor, kSkillOffset, Ease::InSine);
}

void FightDamageLabel::SetBuffHurt(int value) {
  Play("-" + std::to_string(value), kBuffColor, kBuffOffset, Ease::InSine);
}

void FightDamageLabel::SetBuffCure(int value) {
  Play("+" + std::to_string(value), kCureColor, kBuffOffset, Ease::InSine);
}

void FightDamageLabel::SetHurt(int value) {
  PlayHurt(value, kHurtColor, kUp, Ease::OutBack);
}

void FightDamageLabel::SetHurtCrit(int value) {
  PlayHurt(value, kHurtColor, kCritOffset, Ease::OutBack);
}

void FightDamageLabel::PlayHurt(int value, Color color, Vector3 offset, Ease riseEase) {
  // The sign picks both prefix and colour: 30 shows "-30" in the given colour, and -30 shows "+30"
  // in the cure colour. The offset and ease stay those of the hurt.
  const bool isCure = value < 0;
  // Widened first, because the lowest `int` has no positive counterpart in 32 bits.
  const std::string amount = std::to_string(std::abs(int64_t{value}));
  Play((isCure ? "+" : "-") + amount, isCure ? kCureColor : color, offset, riseEase);
}

// Starts at once from where the label is, and ignores what `SetText` stored: no tilt, shake or
// delay applies here.
void FightDamageLabel::Play(const std::string& text, Color color, Vector3 offset, Ease riseEase) {
  txt->SetColor(color);
  txt->SetText(text);
  Tweens::MoveBy(GetTransform(), offset, kPresetSeconds)
      .Eased(riseEase)
      .OnComplete(*this, &FightDamageLabel::DestroySelf);
}

}  // namespace velkor
