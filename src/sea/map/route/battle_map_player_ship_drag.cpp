/*
 * Turns a drag into a route and keeps the ship sailing along it. Accepted touches go into `path`
 * and onto the ribbon, which spaces them evenly; `run` waits for the ribbon and then `Move` hands
 * its points to `shipMove`. As the ship passes points, its events trim the ribbon and `path` from
 * the front, and at the end they start another leg if more has been drawn. The ribbon is therefore
 * the record of what is still to sail.
 */
#include "sea/map/route/battle_map_player_ship_drag.h"

#include "platform/core/type_builder.h"
#include "platform/gesture/gestures.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics.h"
#include "sea/entities/move/ship_move.h"
#include "sea/map/route/battle_map_ship_drag_line.h"
#include "sea/map/sea_space.h"

namespace velkor {
namespace {

/// Where the straight line first meets an island.
std::optional<Vector3> Landfall(Vector3 from, Vector3 to) {
  for (const Hit2D& hit : Physics::CastLine2D(from.XY(), to.XY(), IslandMask())) {
    // The mask alone does not settle it, so each collider hit is checked for being an island.
    if (IsIsland(*hit.collider)) return Vector3(hit.point);
  }
  return std::nullopt;
}

}  // namespace

void BattleMapPlayerShipDrag::Describe(TypeBuilder<BattleMapPlayerShipDrag>& type) {
  type.Base<PlayerShipDragBase>()
      .Field<&BattleMapPlayerShipDrag::shipMove>("shipMove", Stored)
      .Field<&BattleMapPlayerShipDrag::minDis>("minDis", Stored)
      .Field<&BattleMapPlayerShipDrag::minDragDis>("minDragDis", Stored);
}

void BattleMapPlayerShipDrag::OnStart() {
  shipMove->reachedNetxPoint.Subscribe(*this, &BattleMapPlayerShipDrag::ReachedNetxPoint);
  shipMove->reachedEndxPoint.Subscribe(*this, &BattleMapPlayerShipDrag::ReachedEnd);
}

void BattleMapPlayerShipDrag::On_DragStart(const Gesture& gesture) {
  const bool isNewRoute = gesture.picked.Get() == &Owner();
  if (!isNewRoute && gesture.picked != touch) return;

  const Vector3 start = gesture.picked->GetTransform().Position();
  // A drag whose first touch already lies behind an island is refused, and the old route stays.
  if (Landfall(start, GetTouchToWorldPoint(gesture.position))) return;
  previousPosition = start;
  startDrag = true;
  if (!isNewRoute) return;

  customLine->Clear();
  path.clear();
  LineAddPoint(start);
  // A second drag before the ship has set sail reuses the wait under way; otherwise two would run
  // and both call `Move`.
  if (!IsRoutineRunning(waitingToSail)) waitingToSail = StartRoutine(run());
}

void BattleMapPlayerShipDrag::On_SimpleTap(const Gesture& gesture) {
  if (gesture.picked.Get() == &Owner()) Stop();
}

void BattleMapPlayerShipDrag::AddPoint(Vector3 p1, Vector3 p2) {
  if (const std::optional<Vector3> shore = Landfall(p1, p2)) {
    if (Distance(*shore, p1) <= minDis) return;
    // Backs off from the shore towards `p1`: from x = 0 with the shore at x = 5 and `minDis` 0.1,
    // the route ends at 4.9. The check above skips points that would gain nothing.
    p2 = *shore + (p1 - p2).Normalized() * minDis;
  }
  touch->GetTransform().SetPosition(Vector3(p2.XY()));
  LineAddPoint(p2);
}

void BattleMapPlayerShipDrag::LineAddPoint(Vector3 point) {
  // A route begins at the ship. The call from `On_DragStart` adds just this point, because its
  // own, at distance 0, fails the `minDragDis` test below.
  if (path.empty()) Append(GetTransform().Position());
  if (path.size() == 1 && Distance(path.front(), point) <= minDragDis) return;
  Append(Vector3(point.XY()));
}

void BattleMapPlayerShipDrag::Append(Vector3 point) {
  // The next stretch is tested for islands from here.
  previousPosition = point;
  path.push_back(point);
  customLine->AddPoint(point);
}

Routine BattleMapPlayerShipDrag::run() {
  // A freeze disables this control, and must hold even a route that has only just been drawn.
  while (GetWayPos().size() < 2 || !IsEnabled()) {
    co_await NextFrame();
  }
  Move();
}

const std::vector<Vector3>& BattleMapPlayerShipDrag::GetWayPos() const {
  return customLine->points;
}

void BattleMapPlayerShipDrag::Move() {
  // From here on `path` holds the ribbon's even points in place of the raw touches.
  path = GetWayPos();
  shipMove->Move(path, 0);
}

void BattleMapPlayerShipDrag::ReachedNetxPoint() {
  // Ribbon and `path` lose their first point together, to stay in step.
  customLine->DelStart();
  if (!path.empty()) path.erase(path.begin());
}

void BattleMapPlayerShipDrag::ReachedEnd() {
  // What was drawn after the ship set sail is still on the ribbon.
  if (GetWayPos().empty()) {
    Stop();
  } else {
    Move();
  }
}

void BattleMapPlayerShipDrag::Stop() {
  touch->GetTransform().SetPosition(kOutOfSight);
  customLine->Clear();
  Pause();
  // `Pause` keeps the route so that `Resume` can go on with it; a full stop has to drop it as
  // well.
  shipMove->ClearPath();
}

void BattleMapPlayerShipDrag::Pause() {
  startDrag = false;
  shipMove->Stop();
  shipMove->SetAngle();
}

void BattleMapPlayerShipDrag::Resume() {
  // A ship already under way is left alone, and so is a drawing in progress, which the next line
  // would end.
  if (shipMove->startMove) return;
  startDrag = false;
  shipMove->startMove = true;
}

}  // namespace velkor
