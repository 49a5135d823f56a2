/*
 * Reports the player's ship meeting and leaving a side of the map, with a number that tells the
 * side and the outcome. OnStart takes `size` from the collider, and on exit that is how far past
 * the edge's centre the ship must be to count as across.
 */
#include "sea/map/edge.h"

#include "platform/core/type_builder.h"
#include "platform/physics/collider_2d.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/map/sea_trigger_code.h"

namespace velkor {
namespace {

constexpr int kTurnedBack = 4;

}  // namespace

void Edge::Describe(TypeBuilder<Edge>& type) {
  type.Base<CollisionModel>().Field<&Edge::type>("type", Stored);
}

void Edge::OnStart() {
  CollisionModel::OnStart();
  if (type != None) size = GetComponent<RectCollider>()->Size().y;
}

bool Edge::ShipEnterTrigger(PlayerShip& other, Collider2D& collider) {
  CollisionModel::ShipEnterTrigger(other, collider);
  if (type != None) Report(SeaTriggerCode::MapEdge, type);
  return false;
}

void Edge::ShipExitTrigger(PlayerShip& other, Collider2D& /*collider*/) {
  TriggerExit(other);
  if (type < Top || type > Right) return;
  const bool hasCrossed = IsBeyond(other.GetTransform().Position());
  // Top is 1, so it gives -1 for a crossing and 5 for a turn back; Right gives -4 or 8.
  Report(SeaTriggerCode::MapEdge, hasCrossed ? -type : type + kTurnedBack);
}

bool Edge::IsBeyond(Vector3 ship) const {
  const Vector3 edge = GetTransform().Position();
  switch (type) {
    case Top:
      return ship.y > edge.y + size;
    case Bottom:
      return ship.y < edge.y - size;
    case Left:
      return ship.x < edge.x - size;
    // This is Right alone, as the caller has already turned away other values.
    default:
      return ship.x > edge.x + size;
  }
}

}  // namespace velkor
