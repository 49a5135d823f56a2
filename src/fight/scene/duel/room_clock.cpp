/*
 * Reads the sea map's PvP time anew on each call.
 */
#include "fight/scene/duel/room_clock.h"

#include "sea/map/battle_map.h"

namespace velkor {

float RoomClock() {
  return BattleMap::instance->GetPvpTime();
}

}  // namespace velkor
