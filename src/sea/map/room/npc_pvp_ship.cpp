/*
 * Registers the ship's id for scripts as `npcId`, which they cannot set.
 */
#include "sea/map/room/npc_pvp_ship.h"

#include "platform/core/type_builder.h"

namespace velkor {

void NpcPvpShip::Describe(TypeBuilder<NpcPvpShip>& type) {
  type.Base<PvpShip>().Field<&NpcPvpShip::shipId>("npcId", Scripted | ReadOnly);
}

}  // namespace velkor
