#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fight/engine/data/table_rows.h"
#include "platform/scene/component.h"

namespace velkor {

class EffectPoolObj;
class FightSCRole;
struct FightReportRoleHurt;

/// A pooled object of the bundle "FightEffects".
using EffectItem = std::shared_ptr<EffectPoolObj>;

/// Whom an attack or skill aims at. Never null. The effects that were given one list share it, and
/// the first of them to end empties it.
using FightTargets = std::shared_ptr<std::vector<Ref<FightSCRole>>>;

inline FightTargets MakeTargets(std::vector<Ref<FightSCRole>> roles) {
  return std::make_shared<FightTargets::element_type>(std::move(roles));
}

/// None when the list is empty or that actor is gone.
inline Ref<FightSCRole> FirstTarget(const FightTargets& targets) {
  return targets->empty() ? Ref<FightSCRole>() : targets->front();
}

/// An actor of the fight scene: a crew fighter, ship or cannon. `Fight3D` calls the virtual members
/// as reports come in; their times are on the fight clock.
class FightSCRole : public Component {
 public:
  static void Describe(TypeBuilder<FightSCRole>& type);

  virtual void SetHpMax(int value) { hpMax = value; }
  virtual void SetMpMax(int value) { mpMax = value; }
  virtual void SetHp(int value) { hp = value; }
  virtual void SetMp(int value) { mp = value; }
  virtual void StatusSet(RoleStatus /*state*/, bool /*value*/) {}
  virtual void PlayAnimator(const std::string& /*state*/) {}

  virtual void BuffAdd(const FightBuffInfo& info) { EffectAdd(info.id, info.resource); }
  virtual void BuffRemove(const FightBuffInfo& info) { EffectRemove(info.id); }
  virtual void ShieldAdd(const FightShieldInfo& info) { EffectAdd(info.id, info.resource); }
  virtual void ShieldRemove(const FightShieldInfo& info) { EffectRemove(info.id); }
  virtual void AuraAdd(const FightAuraInfo& info) { EffectAdd(info.id, info.resource); }
  virtual void AuraRemove(const FightAuraInfo& info) { EffectRemove(info.id); }

  virtual void SkillDone(const FightSkillInfo& skillInfo, const FightTargets& targets);
  virtual void SkillCast(const FightSkillInfo& skillInfo, const FightTargets& targets);
  /// An attack that began at `time` will land at `timeExecute`.
  virtual void AttackShow(const FightDamageInfo& /*damageInfo*/, float /*time*/,
                          float /*timeExecute*/, bool /*isHit*/, FightSCRole& /*target*/) {}
  /// Comes before the new hp and mp are set.
  virtual void ShowHurt(const FightReportRoleHurt& /*hurt*/) {}
  virtual void Die() {}
  virtual void AttributeChange(const std::string& /*attr*/, int /*value*/) {}

  /// `onLoaded` runs on a later frame, unless the name is empty or unknown, or the actor is gone.
  void LoadEffectGameobject(const std::string& asset,
                            std::function<void(const EffectItem&)> onLoaded);
  /// Starts the effect's `FightSCAttack`, if it has one, as this actor's. Place the effect first.
  void StartPlayer(const EffectItem& item, const FightTargets& targets, float dieTime = 0);
  /// Loads an effect, puts it at the origin of `parent` and starts it.
  void PlayEffect(const std::string& asset, SceneObject& parent, const FightTargets& targets,
                  float dieTime = 0);

  /// Wears an effect until `EffectRemove` is called with the same id, which may be before it has
  /// loaded. An id that is held already is ignored.
  void EffectAdd(const std::string& id, const std::string& asset);
  void EffectRemove(const std::string& id);

  /// From the bundle "FightSound", unless the player has switched the sound effects off.
  static void PlayAudioClip(const std::string& name, float volume);

  std::string teamId;  ///< The user id of its side.
  std::string roleId;
  int hp = 0;  ///< As last reported, and so 0 until the first report.
  int hpMax = 0;
  int mp = 0;
  int mpMax = 0;
  bool isPlayer = false;  ///< On the player's side.

 private:
  void WearEffect(const std::string& id, const EffectItem& item);

  std::map<std::string, EffectItem> dicEffectObjects;  ///< Null while it loads.
};

}  // namespace velkor
