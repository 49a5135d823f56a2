/*
 * Adds the duel's script-made record to the registry that the caller owns.
 */
#include "fight/engine/duel/duel_rules_types.h"

#include "fight/engine/duel/duel_records.h"
#include "platform/core/type_registry.h"

namespace velkor {

void RegisterDuelRulesTypes(TypeRegistry& registry) {
  registry.Add<FightAttributionBuff>();
}

}  // namespace velkor
