/*
 * Places, scales and turns an island at Init; when the player touches it, StopActoMove gives back
 * the steering, and the false result keeps the contact from counting as an entry.
 */
#include "sea/entities/places/is_land.h"

#include "platform/core/type_builder.h"
#include "sea/entities/ships/player_ship.h"

namespace velkor {

void IsLand::Describe(TypeBuilder<IsLand>& type) {
  type.Base<CollisionModel>().Field<&IsLand::nameSite>("nameSite", Scripted);
}

void IsLand::Init() {
  CollisionModel::Init();
  MoveToPosition();
  GetTransform().SetLocalScale(size);
  GetTransform().SetLocalEulerAngles(angles);
}

bool IsLand::ShipEnterTrigger(PlayerShip& other, Collider2D&) {
  other.StopActoMove();
  return false;
}

}  // namespace velkor
