#pragma once

#include <memory>
#include <string>

#include "platform/core/color.h"
#include "platform/core/vector.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace velkor {

class DamagePoolObj;
class Text;

/// What a floating text says, and how it moves. Offsets are in world units.
struct FightLabel {
  /// The templates, all of the bundle "Fight3D".
  static constexpr char kPlain[] = "FightDamageLabel";
  static constexpr char kCrit[] = "FightDamageCritLabel";
  static constexpr char kDebuff[] = "FightDamageDebuffLabel";
  static constexpr char kRestore[] = "FightDamageRestoreLabel";
  static constexpr char kShield[] = "FightDamageShieldLabel";
  static constexpr char kNormal[] = "FightDamageNormalLabel";
  static constexpr char kSkill[] = "FightDamageSkillLabel";
  static constexpr char kAttributeUp[] = "FightAttributeChange1";
  static constexpr char kAttributeDown[] = "FightAttributeChange2";

  /// Follows the number of a critical hit; the label's font may draw it as an emblem.
  static constexpr char kCritMark = '#';

  const char* asset = kPlain;
  std::string text;
  float scale = 1;
  Vector3 startOffset;
  Vector3 endOffset = kUp;  ///< From the start.
  Ease ease = Ease::OutBack;
  float time = 1;  ///< Seconds of engine time.
  bool shake = false;
};

/// A pooled text that rises from an actor and then goes back to its pool.
class FightDamageLabel : public Component {
 public:
  static void Describe(TypeBuilder<FightDamageLabel>& type);

  /// Takes one from its pool and starts it, on the fight scene's overlay canvas.
  static void Show(const FightLabel& label, Vector3 actorPosition);

  void SetText(const std::string& text, Vector3 offset, Ease riseEase, float seconds, bool shakes);
  /// Starts what `SetText` has set up. Content calls it "OnStart", which here is a hook's name.
  void StartRise();
  void DestroySelf();
  void SetPoolObj(std::shared_ptr<DamagePoolObj> item) { poolObj = std::move(item); }

  void SizeNear();
  /// Far is the size that it has.
  void SizeFar() {}

  /// Ready-made looks, which start at once. A negative hurt is a cure.
  void SetSkillHurt(int value);
  void SetBuffHurt(int value);
  void SetBuffCure(int value);
  void SetHurt(int value);
  void SetHurtCrit(int value);

  Ref<Text> txt;

 private:
  void PlayHurt(int value, Color color, Vector3 offset, Ease riseEase);
  void Play(const std::string& text, Color color, Vector3 offset, Ease riseEase);

  Vector3 endOffset;
  Ease ease = Ease::Linear;
  std::shared_ptr<DamagePoolObj> poolObj;
  float time = 0;
  bool shake = false;
};

}  // namespace velkor
