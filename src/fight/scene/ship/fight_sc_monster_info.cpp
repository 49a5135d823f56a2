/*
 * Collects the points of a ship model into flat lists once, as the model wakes, and lets the ship
 * classes play a state on its animators or lay foam at its wave points. The ships read the lists
 * directly, so until the wake they find them empty, and a child that joins a root afterwards is
 * not in them.
 */
#include "fight/scene/ship/fight_sc_monster_info.h"

#include "fight/scene/ship/ship_items.h"
#include "platform/animation/animator/animator.h"
#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

constexpr int kWaveKinds = 3;

// A root that is not set gives an empty list, so a model may go without any of the four.
std::vector<Ref<Transform>> ChildrenOf(Ref<Transform> root) {
  return root ? root->Children() : std::vector<Ref<Transform>>();
}

}  // namespace

void FightSCMonsterCannonInfo::Describe(TypeBuilder<FightSCMonsterCannonInfo>& type) {
  type.Field<&FightSCMonsterCannonInfo::animator>("animator", Stored)
      .Field<&FightSCMonsterCannonInfo::ballPrefab>("ballPrefab", Stored)
      .Field<&FightSCMonsterCannonInfo::hitPrefab>("hitPrefab", Stored);
}

void FightSCMonsterInfo::Describe(TypeBuilder<FightSCMonsterInfo>& type) {
  type.Base<Component>()
      .Field<&FightSCMonsterInfo::animators>("animators", Stored)
      .Field<&FightSCMonsterInfo::rootFire>("rootFire", Stored)
      .Field<&FightSCMonsterInfo::rootHit>("rootHit", Stored)
      .Field<&FightSCMonsterInfo::rootMiss>("rootMiss", Stored)
      .Field<&FightSCMonsterInfo::rootWave>("rootWave", Stored)
      .Field<&FightSCMonsterInfo::listCannon>("listCannon", Stored)
      .Field<&FightSCMonsterInfo::scale>("scale", Stored);
}

void FightSCMonsterInfo::OnWake() {
  listFire = ChildrenOf(rootFire);
  listHit = ChildrenOf(rootHit);
  listMiss = ChildrenOf(rootMiss);
  listWave = ChildrenOf(rootWave);
}

void FightSCMonsterInfo::AnimatorPlay(const std::string& state) const {
  if (state.empty()) return;
  for (const Ref<Animator> animator : animators) {
    if (animator) animator->Play(state);
  }
}

void FightSCMonsterInfo::AddWaves(SceneObject& ship) const {
  for (const Ref<Transform> point : listWave) {
    // The upper bound is exclusive, so this draws 1, 2 or 3, and a 2 loads "Enemy_ShipWave02".
    // Each point draws for itself, so neighbouring patches may differ.
    const int kind = Random::Range(1, kWaveKinds + 1);
    LoadFightItem("Enemy_ShipWave0" + std::to_string(kind), ship, point->Position());
  }
}

}  // namespace velkor
