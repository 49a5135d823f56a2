/*
 * Builds the labels for hurts and attribute changes, and leaves showing them to the caller.
 * HurtLabel starts from a plain loss and lets later steps overwrite earlier ones: damage type,
 * then source, then critical hit, then miss. That order decides which ease, drift, asset and text
 * win, while the scale adds up.
 */
#include "fight/scene/crew/fighter_labels.h"

#include "fight/engine/reports/role_reports.h"
#include "frame/utils/localization.h"
#include "platform/core/random.h"
#include "platform/core/text.h"

namespace velkor {
namespace {

constexpr float kHurtScale = 0.5f;
constexpr float kHurtSeconds = 0.6f;
constexpr float kLeastRise = 0.7f;
constexpr float kMostRise = 1.2f;
constexpr float kCureHeight = 2;
/// Both a skill and a critical hit add this to the scale.
constexpr float kEmphasis = 0.2f;
constexpr float kCritDrift = 0.5f;

constexpr float kAttributeScale = 0.4f;
constexpr float kAttributeRise = 1.5f;
constexpr float kAttributeSeconds = 1.5f;

void StyleByDamageType(FightLabel& label, const FightReportRoleHurt& hurt) {
  switch (hurt.damageType) {
    case FightDamageType::Physical:
    case FightDamageType::Magic:
      // Physical damage takes kCrit whether or not the hit is critical; a critical one is told by
      // the mark in the text.
      label.asset =
          hurt.damageType == FightDamageType::Physical ? FightLabel::kCrit : FightLabel::kDebuff;
      if (hurt.isCrit) label.text += FightLabel::kCritMark;
      break;
    case FightDamageType::Hp:
      label.asset = FightLabel::kRestore;
      // Relies on the sign that HurtLabel puts first: "-120" becomes "+120".
      label.text.front() = '+';
      label.startOffset.y = kCureHeight;
      label.endOffset.x = 0;
      label.ease = Ease::InOutCirc;
      break;
    case FightDamageType::Mp:
      label.text.front() = '+';
      break;
    default:
      break;
  }
}

void Emphasise(FightLabel& label, Ease ease, float drift) {
  label.ease = ease;
  label.endOffset.x = drift;
  label.shake = true;
  label.scale += kEmphasis;
}

void StyleBySource(FightLabel& label, DamageSourceType source) {
  if (source == DamageSourceType::Attack) {
    label.ease = Ease::Linear;
  } else if (source == DamageSourceType::Shield) {
    label.asset = FightLabel::kShield;
    // A critical hit on a shield loses its mark here, but HurtLabel still emphasises it
    // afterwards.
    std::erase(label.text, FightLabel::kCritMark);
  } else if (source == DamageSourceType::Skill) {
    Emphasise(label, Ease::OutCirc, 0);
  }
}

}  // namespace

FightLabel HurtLabel(const FightReportRoleHurt& hurt) {
  FightLabel label{
      .text = "-" + std::to_string(hurt.hurt),
      .scale = kHurtScale,
      .startOffset = kUp,
      .endOffset = {Random::Range(-1.0f, 1.0f), Random::Range(kLeastRise, kMostRise), 0},
      .time = kHurtSeconds,
  };
  StyleByDamageType(label, hurt);
  StyleBySource(label, hurt.source);
  // Comes after the source, so its ease and drift win over a skill's. A critical skill is
  // emphasised twice: 0.5 + 0.2 + 0.2 gives a scale of 0.9.
  if (hurt.isCrit) Emphasise(label, Ease::InOutCirc, kCritDrift);
  // A miss replaces the asset and the text but keeps the motion and scale chosen above.
  if (!hurt.isHit) {
    label.asset = FightLabel::kNormal;
    label.text = "Miss";
  }
  return label;
}

std::optional<FightLabel> AttributeLabel(const std::string& attr, int value) {
  const std::string key = "FightAttr_" + ReplaceAll(attr, "%", "");
  std::string text = Localization::Format(key, {});
  // For "atk%" the key is "FightAttr_atk". Getting the key itself back is taken to mean that there
  // is no text for it. The value picks the asset and is not put into the text; 0 counts as up.
  if (text == key) return std::nullopt;
  return FightLabel{
      .asset = value < 0 ? FightLabel::kAttributeDown : FightLabel::kAttributeUp,
      .text = std::move(text),
      .scale = kAttributeScale,
      .endOffset = kUp * kAttributeRise,
      .time = kAttributeSeconds,
  };
}

}  // namespace velkor
