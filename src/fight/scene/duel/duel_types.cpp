/*
 * Adds the duel's components to the type registry in two calls, the first for the ships, bosses
 * and sea monsters, the second for the markers, the cannon and the sailor.
 */
#include "fight/scene/duel/duel_types.h"

#include "fight/scene/duel/duel_markers.h"
#include "fight/scene/duel/fight_boss.h"
#include "fight/scene/duel/fight_sailor.h"
#include "fight/scene/duel/fight_ship_weapon.h"
#include "fight/scene/duel/sea_monsters.h"
#include "platform/core/type_registry.h"

namespace velkor {

void RegisterDuelSceneTypes(TypeRegistry& registry) {
  registry.Add<FightShip, FightShipSpine, FightBoss, FightBossAnimation, FightMonsterOctopusSpine,
               FightMonsterSharkSpine>();
  registry.Add<duel::FightObject, FightShipDisaster, FightShipWave, FightShipWeapon, FightSailor>();
}

}  // namespace velkor
