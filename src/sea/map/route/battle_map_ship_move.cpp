/*
 * Moves an object along queued points, where the front two make the present leg. OnFrame feeds
 * frame time to MoveStep unless halted; MoveStep pops each finished leg and calls the arrival
 * hooks.
 */
#include "sea/map/route/battle_map_ship_move.h"

#include "platform/core/type_builder.h"
#include "platform/scene/time.h"
#include "sea/entities/move/heading.h"

namespace velkor {

void BattleMapShipMove::Describe(TypeBuilder<BattleMapShipMove>& type) {
  type.Base<Component>()
      .Field<&BattleMapShipMove::_speed>("_speed", Stored)
      .Field<&BattleMapShipMove::roateSpeed>("roateSpeed", Stored);
}

Vector3 BattleMapShipMove::GetPathPoint(int index) const {
  if (index < 0 || index >= pathCount()) throw Error("the path has no point {}", index);
  return _path[index];
}

void BattleMapShipMove::PathClear() {
  _path.clear();
  _stop = true;
  _stepTime = 0;
  _stepNeedTime = 0;
}

void BattleMapShipMove::OnFrame() {
  if (!_stop) MoveStep(Time::Delta());
}

void BattleMapShipMove::MoveStep(float v) {
  if (_speed == 0) return;

  while (pathCount() >= 2) {
    const Vector3 leg = _path[1] - _path[0];
    _stepTime += v;
    // Worked out once a leg, so a speed set midway counts from the next one. A leg that takes 0
    // seconds skips the division and ends at once.
    if (_stepNeedTime == 0) _stepNeedTime = LegTime(leg.Length());
    if (_stepNeedTime != 0) {
      GetTransform().SetPosition(Lerp(_path[0], _path[1], _stepTime / _stepNeedTime));
      SteerTowards(GetTransform(), leg, roateSpeed);
    }
    if (_stepTime < _stepNeedTime) return;

    // At speed 2 a leg of 6 units needs 3 seconds, so a step of 4 carries 1 into the next leg.
    v = _stepTime - _stepNeedTime;
    _stepTime = 0;
    _stepNeedTime = 0;
    ArrivePoint();
    // An override of ArrivePoint may have cleared the path, and popping an empty deque is
    // undefined.
    if (!_path.empty()) _path.pop_front();
    if (pathCount() < 2) Arrived();
  }
}

}  // namespace velkor
