#pragma once

#include "fight/scene/fight_sc_role.h"
#include "platform/core/vector.h"

namespace velkor {

class SkeletonAnimation;

/// Plays an attack or skill effect: it shows its content for `lifeTime`, then its hit part for
/// `hitTime`, and then goes back to its pool. Subclasses place and move it. It runs on the fight
/// clock, and so stands still while the fight is paused or over.
class FightSCAttack : public Component {
 public:
  static void Describe(TypeBuilder<FightSCAttack>& type);

  /// Starts it, once it has its parent. `dieTime` is when the attack lands, or 0 for a skill.
  /// Without an `item` it is destroyed in the end.
  virtual void SetData(const EffectItem& item, FightSCRole& source, const FightTargets& targets,
                       float dieTime, float speed);

  /// From `SetData` until its time is up.
  bool IsActive() const { return isActive; }

  float lifeTime = 0;
  Ref<SceneObject> objContent;  ///< May be none, like `objHit`.
  float timeDelayContent = 0;
  Ref<SceneObject> objHit;
  float hitTime = 1;                                 ///< Seconds of engine time.
  std::vector<Ref<SkeletonAnimation>> listSkeleton;  ///< These follow the speed.

 protected:
  void OnWake() override;
  /// An override calls this first, and goes on while the hit part shows.
  void OnFrame() override;

  /// Puts its parts back as the template has them.
  virtual void OnInitEffect();
  virtual void Die();
  virtual void ReturnPool();

  /// Replaces `lifeTime`, so that it ends when the attack lands.
  void LastUntilLanding();
  /// Swaps the content for `part`, which may be none, and returns to the pool after `hitTime`.
  void Linger(Ref<SceneObject> part);
  void MoveTo(const FightSCRole& actor);

  Ref<FightSCRole> attacker;
  FightTargets listTargets = MakeTargets({});
  EffectItem poolObj;

  float timeDie = 0;
  float timeCreate = 0;
  float timeDelta = 0;  ///< This and `timePass` keep their last values once its time is up.
  float timePass = 0;
  float timeScale = 1;

 private:
  float timeLastFrame = 0;
  bool isActive = false;
  float mLocalTimeDelayContent = 0;
  Vector3 mContentPosition;
};

}  // namespace velkor
