#pragma once

#include "sea/map/route/battle_map_ship_move.h"

namespace velkor {

/// Takes a ship of a room to each position that the server sends, in turn.
class BattleMapShipPvpMove : public BattleMapShipMove {
 public:
  static void Describe(TypeBuilder<BattleMapShipPvpMove>& type);

  /// How long the leg takes is up to the speed and `stepMaxTime`, whatever `time` says.
  void MoveTo(Vector3 p, float time = 0);

  /// Seconds between the own ship's position messages, and so the most that a leg may take. With 0
  /// there is no limit.
  float stepMaxTime = 0;

 private:
  float LegTime(float length) const override;
};

}  // namespace velkor
