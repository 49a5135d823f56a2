/*
 * Runs enemies that are a single 3-D model, with points and animators from the model's
 * `FightSCMonsterInfo` and plain positions while there is none. The description is either stored
 * with the ship or found by `LoadShip` on the model it loads, and both ways meet in `SetModel`.
 * Shots then go round the fire points, while hits pick their points by chance and may leave a burn
 * there.
 */
#include "fight/scene/ship/fight_sc_ship_3d.h"

#include <algorithm>

#include "fight/scene/fight_bundles.h"
#include "fight/scene/ship/fight_sc_cannon.h"
#include "fight/scene/ship/fight_sc_monster_info.h"
#include "fight/scene/ship/ship_items.h"
#include "frame/load/load_tools.h"
#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/scene/layers.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

/// Of a hit at full health. It doubles as the ship loses all of it.
constexpr float kBurnChance = 0.2f;

}  // namespace

void FightSCModelShip::Describe(TypeBuilder<FightSCModelShip>& type) {
  type.Base<FightSCShip>()
      .Field<&FightSCModelShip::monsterInfo>("monsterInfo", Stored)
      .Field<&FightSCModelShip::rootShip>("rootShip", Stored);
}

void FightSCModelShip::OnStart() {
  isAfloat = true;
  SetModel(monsterInfo);
}

void FightSCModelShip::SetModel(Ref<FightSCMonsterInfo> info) {
  monsterInfo = info;
  // Foam waits for the start. A model loaded earlier is only noted here, and gets its foam when
  // `OnStart` passes it in again; one loaded later gets it at once.
  if (isAfloat && monsterInfo) monsterInfo->AddWaves(Owner());
}

void FightSCModelShip::SkillCast(const FightSkillInfo& skillInfo, const FightTargets& targets) {
  FightSCShip::SkillCast(skillInfo, targets);
  if (monsterInfo) monsterInfo->AnimatorPlay(skillInfo.SkillAct);
}

void FightSCModelShip::Die() {
  LoadFightItem("Ship_Burn", Owner());
  if (monsterInfo) monsterInfo->AnimatorPlay("Die");
}

Vector3 FightSCModelShip::GetHitPosition(bool isHit) {
  if (!monsterInfo) return FightSCShip::GetHitPosition(isHit);
  return AnyOf(isHit ? monsterInfo->listHit : monsterInfo->listMiss);
}

Vector3 FightSCModelShip::GetFirePosition() {
  return monsterInfo ? AnyOf(monsterInfo->listFire) : FightSCShip::GetFirePosition();
}

void FightSCModelShip::Hurt(Vector3 position, bool isHit) {
  FightSCShip::Hurt(position, isHit);
  // A point burns only once: a further hit on it returns before the chance is drawn.
  const auto isBurning = [&](const auto& burn) { return burn.first == position; };
  if (!isHit || std::ranges::any_of(dicObjBroken, isBurning)) return;

  // A ship without a maximum counts as being at full health, which also avoids a division by zero.
  // At 50 of 100 hp the health is 0.5 and the chance (2 - 0.5) * 0.2 = 0.3; it runs from 0.2 at
  // full health to 0.4 at none.
  const float health = hpMax > 0 ? static_cast<float>(hp) / hpMax : 1;
  if (Random::Value() >= (2 - health) * kBurnChance) return;
  dicObjBroken.emplace_back(position, LoadFightItem("Enemy_Burn_Burn", Owner(), position));
}

Ref<FightSCCannon> FightSCModelShip::AddRole(const std::string& cannonId,
                                             const std::string& /*resource*/) {
  // The cannons have no objects of their own here: each is one more component on the ship's
  // object, told apart by its role id.
  const Ref<FightSCCannon> cannon = Owner().AddComponent<FightSCCannon>();
  cannon->teamId = teamId;
  cannon->roleId = cannonId;
  cannon->ship = this;
  return cannon;
}

Vector3 FightSCModelShip::Fire(const std::string& /*cannonId*/, float /*time*/,
                               float /*attackCd*/) {
  // All cannons share one index, so the flashes go round the model's points whichever cannon
  // fires.
  return monsterInfo ? FlashAtNext(monsterInfo->listFire, index) : GetTransform().Position();
}

void FightSCShip3D::Describe(TypeBuilder<FightSCShip3D>& type) {
  type.Base<FightSCModelShip>();
}

void FightSCShip3D::LoadShip(const std::string& resources) {
  // `rootShip` has to be set by now, as its object becomes the parent of the model.
  const auto model =
      LoadTools::LoadGameObject(FightBundle::kShipModels, resources, rootShip->Owner());
  // When the load fails, the ship keeps the description that it had.
  if (!model) return;
  LoadTools::ChangeLayer(*model, Layers::Named(kFightLayer));
  const Ref<FightSCMonsterInfo> info = model->GetComponent<FightSCMonsterInfo>();
  if (info && info->scale != 0) model->GetTransform().SetLocalScale(kOne * info->scale);
  // This may pass none, which clears the former description and sends the ship back to its plain
  // positions.
  SetModel(info);
}

void FightSCShipBoss::Describe(TypeBuilder<FightSCShipBoss>& type) {
  type.Base<FightSCShip3D>();
}

void FightSCShipIsland::Describe(TypeBuilder<FightSCShipIsland>& type) {
  type.Base<FightSCModelShip>();
}

}  // namespace velkor
