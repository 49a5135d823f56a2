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
#include "fight/scene/ship/ship_types.h"
#include "platform/core/type_builder.h"
#include "platform/core/type_registry.h"

namespace velkor {

void RegisterFightSceneTypes(TypeRegistry& registry) {
  registry.Add<FightScene, Fight3D, Fight3DOpen, FightSCBattlefield>();
  registry.Add<FightSCRole, FightSCRoleFighter>();
  registry.Add<FightSCRoleUIInfo, FightDamageLabel, FightSCBuff, FightSCBuffRoleResources>();
  registry.Add<FightSCAttack, FightSCAttackArrow, FightSCAttackLine, FightSCAttackBall,
               FightSCAttackHit, FightSCAttackHitDirection, FightSCAttackDirection,
               FightSCAttackSameScale, FightSCAttackGroup, FightSCAttackSpawn>();
  registry.Add<FightAttacker, FightSCCameraShock, FightSCMissHitMove>();
  RegisterFightShipTypes(registry);
}

}  // namespace velkor
