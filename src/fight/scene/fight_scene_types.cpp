/*
 * Enters the component types of the fight scene into a type registry, in groups that roughly
 * follow the folders of the headers above. The shown types each have a static `Describe` that
 * lists what the registry can learn about them.
 */
#include "fight/scene/fight_scene_types.h"

#include "fight/scene/attacks/cannon_balls.h"
#include "fight/scene/attacks/compound_attacks.h"
#include "fight/scene/attacks/effect_extras.h"
#include "fight/scene/attacks/flying_attacks.h"
#include "fight/scene/attacks/placed_attacks.h"
#include "fight/scene/crew/fight_sc_role_fighter.h"
#include "fight/scene/fight_3d.h"
#include "fight/scene/fight_3d_open.h"
#include "fight/scene/fight_sc_battlefield.h"
#include "fight/scene/overlays/fight_damage_label.h"
#include "fight/scene/overlays/fight_sc_buff.h"
#include "fight/scene/overlays/fight_sc_role_ui_info.h"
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

// The function keeps no state of its own and writes only to the registry it is given. A new
// component needs both its header above and a place in one of these lists.
void RegisterFightSceneTypes(TypeRegistry& registry) {
  // `FightScene` describes its members as `Scripted` for Lua, `FightSCBattlefield` its fields as
  // `Stored`.
  registry.Add<FightScene, Fight3D, Fight3DOpen, FightSCBattlefield>();
  // `FightSCRole` describes no member of its own, just its base `Component`.
  registry.Add<FightSCRole, FightSCRoleFighter>();
  // `FightSCRole` looks for `FightSCBuff` on each effect that an actor wears.
  registry.Add<FightSCRoleUIInfo, FightDamageLabel, FightSCBuff, FightSCBuffRoleResources>();
  // `FightSCAttack` is the component that `FightSCRole::StartPlayer` looks for on a loaded effect.
  registry.Add<FightSCAttack, FightSCAttackArrow, FightSCAttackLine, FightSCAttackBall,
               FightSCAttackHit, FightSCAttackHitDirection, FightSCAttackDirection,
               FightSCAttackSameScale, FightSCAttackGroup, FightSCAttackSpawn>();
  registry.Add<FightAttacker, FightSCCameraShock, FightSCMissHitMove>();
  // `FightSCBattlefield::LoadShip3D` takes a `FightSCShip` from the object it makes.
  registry.Add<FightSCShip, FightSCShipDeck, FightSCShip3D, FightSCShipBoss, FightSCShipIsland,
               FightSCShipSpine, FightSCCannon, FightSCCannonRole>();
  registry.Add<FightSCMonsterInfo, FightSCShipWobble, FightDirectionalWave>();
  registry.Add<FightAttributionSailor, FightSailorBase, FightSailorCannonBoy, FightSailorCrew,
               FightSailorShipEvent, FightSailorDoctor, FightSailorSpecialBall>();
  registry.Add<UIFightWeapon, UIFightDanger, UIFightShipEvent, UIDangerShow>();
}

}  // namespace velkor
