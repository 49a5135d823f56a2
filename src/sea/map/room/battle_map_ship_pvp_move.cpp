/*
 * Queues each position as a path leg and caps the leg's time, leaving the sailing to the base
 * class.
 */
#include "sea/map/room/battle_map_ship_pvp_move.h"

#include "platform/core/type_builder.h"

namespace velkor {

void BattleMapShipPvpMove::Describe(TypeBuilder<BattleMapShipPvpMove>& type) {
  type.Base<BattleMapShipMove>().Field<&BattleMapShipPvpMove::stepMaxTime>("stepMaxTime", Stored);
}

void BattleMapShipPvpMove::MoveTo(Vector3 p, float /*time*/) {
  // An empty path first gets the ship's own place, so the leg has a start.
  if (pathCount() == 0) PathAdd(GetTransform().Position());
  PathAdd(p);
  Move();
}

float BattleMapShipPvpMove::LegTime(float length) const {
  const float time = BattleMapShipMove::LegTime(length);
  return stepMaxTime == 0 ? time : std::min(time, stepMaxTime);
}

}  // namespace velkor
