/*
 * Shows a cannon's shots. AttackShow picks the starting point and adds the muzzle flash, then
 * Launch loads the effect, whose callback places it and sends it off either as a ball aimed at a
 * ship or as an ordinary player. Damage that names no effect shows nothing, not even the flash.
 */
#include "fight/scene/ship/fight_sc_cannon.h"

#include "fight/scene/attacks/cannon_balls.h"
#include "fight/scene/fight_3d.h"
#include "fight/scene/ship/fight_sc_ship.h"
#include "fight/scene/ship/ship_items.h"
#include "frame/load/load_tools.h"
#include "frame/pools/object_in_pool_base.h"
#include "platform/core/type_builder.h"

namespace velkor {

void FightSCCannon::Describe(TypeBuilder<FightSCCannon>& type) {
  type.Base<FightSCRole>().Field<&FightSCCannon::ship>("ship", Stored);
}

void FightSCCannon::AttackShow(const FightDamageInfo& damageInfo, float /*time*/, float timeExecute,
                               bool isHit, FightSCRole& target) {
  if (damageInfo.Resources.empty()) return;
  const Vector3 from = ship->GetFirePosition();
  LoadFightItem(kMuzzleFlash, Owner(), from);
  Launch(damageInfo.Resources, from, target, isHit, timeExecute);
}

void FightSCCannon::Launch(const std::string& effect, Vector3 from, FightSCRole& target, bool isHit,
                           float timeExecute) {
  // Holds the target as a Ref, which goes empty with its object, in case the target is gone when
  // the callback runs.
  LoadEffectGameobject(effect, [=, this, aim = Ref<FightSCRole>(target)](const EffectItem& item) {
    const Ref<FightSCAttackBall> ball = item->itemObj->GetComponent<FightSCAttackBall>();
    const Ref<FightSCShip> targetShip = aim.As<FightSCShip>();
    // A ball can only be sent at a ship. If the target is something else, or is gone, the ball
    // returns to the pool before it is placed in the scene.
    if (ball && !targetShip) return item->ReturnToPool();

    LoadTools::SetParent(item->itemObj, Fight3D::instance->rootFight->Owner());
    // Set after the parent, so that the change of parent cannot shift the world position.
    item->itemObj->GetTransform().SetPosition(from);
    if (ball) {
      ball->SetData(item, *this, *targetShip, isHit, timeExecute, 1);
    } else {
      StartPlayer(item, MakeTargets({aim}), timeExecute);
    }
  });
}

}  // namespace velkor
