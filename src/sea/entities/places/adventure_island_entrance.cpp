/*
 * Records where an adventure island's entrance lies, moves it there at the start, and reports a
 * ship that comes in. `Init` has to run before `OnStart`, which relies on the position it stored.
 */
#include "sea/entities/places/adventure_island_entrance.h"

#include "platform/core/type_builder.h"

namespace velkor {

void AdventureIslandEntrance::Describe(TypeBuilder<AdventureIslandEntrance>& type) {
  type.Base<CollisionModel>();
}

void AdventureIslandEntrance::Init(const std::string& id, const std::string& soleId, Vector3 pos,
                                   bool hideInStartGame) {
  CollisionModel::Init();
  position = pos;
  ID = id;
  soleID = soleId;
  hide = hideInStartGame;
}

void AdventureIslandEntrance::OnStart() {
  CollisionModel::OnStart();
  MoveToPosition();
}

bool AdventureIslandEntrance::ShipEnterTrigger(PlayerShip& other, Collider2D& collider) {
  // The base's answer is ignored; the result is false in every case.
  CollisionModel::ShipEnterTrigger(other, collider);
  Report(SeaTriggerCode::EnterAdventureIsland);
  return false;
}

}  // namespace velkor
