/*
 * Turns a drag into a route of evenly spaced points, moves a position along it in fixed steps and
 * sends that position over the socket. The points are held twice, in `_listPath` for the movement
 * and in `customLine` for the drawing, so both must grow and shrink together.
 */
#include "sea/map/room/battle_map_ship_pvp_drag.h"

#include "net/socket_helper.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"
#include "platform/gesture/gestures.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "sea/map/room/battle_map_ship_pvp_move.h"
#include "sea/map/route/battle_map_ship_drag_line.h"
#include "sea/map/sea_space.h"

namespace velkor {
namespace {

constexpr float kLeastSpacing = 0.2f;
constexpr float kSecondsPerSegment = 0.25f;

}  // namespace

void BattleMapShipPvpDrag::Describe(TypeBuilder<BattleMapShipPvpDrag>& type) {
  type.Base<PlayerShipDragBase>();
}

Ref<Camera> BattleMapShipPvpDrag::TouchCamera() const {
  return Camera::Main();
}

void BattleMapShipPvpDrag::On_DragStart(const Gesture& gesture) {
  // A drag from the ship starts a new route, one from the touch marker carries on the present one,
  // and others are ignored.
  const bool isNewRoute = gesture.picked.Get() == &Owner();
  if (!isNewRoute && gesture.picked != touch) return;

  startDrag = true;
  if (!isNewRoute) return;
  DragNewLine();
  // At speed 2 the points are 0.5 apart. At speed 0.4 that would be 0.1, so the minimum of 0.2
  // applies.
  minDis = std::max(kLeastSpacing, shipMove->speed() * kSecondsPerSegment);
}

void BattleMapShipPvpDrag::DragNewLine() {
  _listPath.clear();
  customLine->Clear();
}

void BattleMapShipPvpDrag::Clear() {
  _stepTime = 0;
  _stepNeedTime = 0;
  DragNewLine();
  touch->SetActive(false);
}

void BattleMapShipPvpDrag::AddPoint(Vector3 point) {
  Vector3 last = _listPath.empty() ? GetTransform().Position() : _listPath.back();
  const std::vector<Hit2D> hits = Physics::CastLine2D(last.XY(), point.XY(), IslandMask());
  // A line that meets an island ends at the first hit.
  const Vector3 goal = hits.empty() ? point : Vector3(hits.front().point);
  if (Distance(last, goal) < minDis) return;

  // The route starts at the ship itself, since movement needs two points.
  if (_listPath.empty()) LineAddPoint(last);
  // With a spacing of 0.5 and a goal 1.7 away, this adds points at 0.5, 1.0 and 1.5. The remaining
  // 0.2 waits for a later call.
  while (Distance(last, goal) >= minDis && PointCount() <= maxPointNum) {
    last += (goal - last).Normalized() * minDis;
    LineAddPoint(last);
  }
  touch->GetTransform().SetPosition(Vector3(last.XY()));
  touch->SetActive(true);
}

void BattleMapShipPvpDrag::LineAddPoint(Vector3 point) {
  _listPath.push_back(point);
  customLine->AddNode(point);
}

void BattleMapShipPvpDrag::OnFixedStep() {
  // MoveStep divides by the speed, so it must not run at zero.
  if (PointCount() < 2 || shipMove->speed() <= 0) return;
  MoveStep(Time::kFixedStep);
  SendPositionIfDue();
}

void BattleMapShipPvpDrag::MoveStep(float v) {
  _stepTime += v;
  while (PointCount() >= 2) {
    // Zero means that this segment's time is not worked out yet.
    if (_stepNeedTime == 0) {
      _stepNeedTime = Distance(_listPath[0], _listPath[1]) / shipMove->speed();
    }
    // Two equal points give a time of zero. Skipping the division lets the segment be dropped at
    // once.
    if (_stepNeedTime != 0) _position = Lerp(_listPath[0], _listPath[1], _stepTime / _stepNeedTime);
    if (_stepTime < _stepNeedTime) return;

    // Time left over counts towards the next segment: 0.52 s spent on one of 0.5 s carries over
    // 0.02 s.
    _stepTime -= std::exchange(_stepNeedTime, 0);
    ArrivePoint();
    _listPath.pop_front();
  }
  Arrived();
}

void BattleMapShipPvpDrag::ArrivePoint() {
  customLine->DelNode();
}

void BattleMapShipPvpDrag::OnArrivePointHandler() {
  ArrivePoint();
  if (customLine->NodeCount() <= 1) touch->SetActive(false);
}

void BattleMapShipPvpDrag::SendPositionIfDue() {
  const float interval = shipMove->stepMaxTime;
  // An interval of zero or less sends on every call.
  if (interval > 0 && Time::Real() - _lastTime <= interval) return;

  _lastTime = Time::Real();
  SocketHelper::SendMsg(
      PvpMsg::UpdatePos,
      Join({playerId, FormatNumber(_position.x), FormatNumber(_position.y)}, "|"));
}

}  // namespace velkor
