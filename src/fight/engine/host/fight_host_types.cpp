#include "fight/engine/host/fight_host_types.h"

#include "fight/engine/host/fight_battle_composite_behaviour.h"
#include "fight/engine/host/fight_battle_reporter_behaviour.h"
#include "platform/core/type_builder.h"
#include "platform/core/type_registry.h"

namespace velkor {

// Lua steers a fight through the fight scene, so the hosts describe no members.

void FightCompositeBehaviour::Describe(TypeBuilder<FightCompositeBehaviour>& type) {
  type.Base<Component>();
}

void FightBattleCompositeBehaviour::Describe(TypeBuilder<FightBattleCompositeBehaviour>& type) {
  type.Base<FightCompositeBehaviour>();
}

void FightBattleReporterBehaviour::Describe(TypeBuilder<FightBattleReporterBehaviour>& type) {
  type.Base<FightCompositeBehaviour>();
}

void RegisterFightHostTypes(TypeRegistry& registry) {
  registry.Add<FightBattleCompositeBehaviour, FightBattleReporterBehaviour>();
}

}  // namespace velkor
