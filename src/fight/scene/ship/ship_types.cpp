/*
 * Adds the types of a ship battle to the type registry in four groups: ships with their cannons,
 * the monster info and wave effects, sailors, and alerts.
 */
#include "fight/scene/ship/ship_types.h"

#include "fight/scene/ship/alerts/ui_danger_show.h"
#include "fight/scene/ship/alerts/ui_fight_danger.h"
#include "fight/scene/ship/alerts/ui_fight_ship_event.h"
#include "fight/scene/ship/alerts/ui_fight_weapon.h"
#include "fight/scene/ship/fight_directional_wave.h"
#include "fight/scene/ship/fight_sc_cannon_role.h"
#include "fight/scene/ship/fight_sc_monster_info.h"
#include "fight/scene/ship/fight_sc_ship_3d.h"
#include "fight/scene/ship/fight_sc_ship_deck.h"
#include "fight/scene/ship/fight_sc_ship_spine.h"
#include "fight/scene/ship/fight_sc_ship_wobble.h"
#include "fight/scene/ship/sailors/fight_sailor_doctor.h"
#include "fight/scene/ship/sailors/fight_sailor_jobs.h"
#include "fight/scene/ship/sailors/fight_sailor_special_ball.h"
#include "platform/core/type_builder.h"
#include "platform/core/type_registry.h"

namespace velkor {

void RegisterFightShipTypes(TypeRegistry& registry) {
  registry.Add<FightSCShip, FightSCShipDeck, FightSCShip3D, FightSCShipBoss, FightSCShipIsland,
               FightSCShipSpine, FightSCCannon, FightSCCannonRole>();
  registry.Add<FightSCMonsterInfo, FightSCShipWobble, FightDirectionalWave>();
  // FightSailorOnJob is not listed: its LeaveDeck is pure virtual, so no object of it can be made,
  // and the job classes name it as their base in their own Describe. FightAttributionSailor is no
  // component but plain data.
  registry.Add<FightAttributionSailor, FightSailorBase, FightSailorCannonBoy, FightSailorCrew,
               FightSailorShipEvent, FightSailorDoctor, FightSailorSpecialBall>();
  registry.Add<UIFightWeapon, UIFightDanger, UIFightShipEvent, UIDangerShow>();
}

}  // namespace velkor
