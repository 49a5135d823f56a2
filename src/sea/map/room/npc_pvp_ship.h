#pragma once

#include "sea/map/room/pvp_ship.h"

namespace velkor {

/// A ship of a room that the server sails.
class NpcPvpShip : public PvpShip {
 public:
  static void Describe(TypeBuilder<NpcPvpShip>& type);

  void Die() { Destroy(Owner()); }
};

}  // namespace velkor
