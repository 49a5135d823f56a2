#pragma once

#include <deque>

#include "sea/map/route/player_ship_drag_base.h"

namespace velkor {

class BattleMapShipPvpMove;

/// Lets the player of a room draw a route from its object. It moves no ship: it walks a position
/// along the route and tells the server, whose answers do the moving.
class BattleMapShipPvpDrag : public PlayerShipDragBase {
 public:
  static void Describe(TypeBuilder<BattleMapShipPvpDrag>& type);

  /// Lays points `minDis` apart towards `point`, as far as the first collider of the island layer.
  void AddPoint(Vector3 point);
  /// Drops the route and hides the beacon.
  void Clear();
  void Stop() override { Clear(); }
  /// Drops the route for a new one. The walk keeps the timing of the segment that it was on.
  void DragNewLine();

  /// Drops the ribbon's oldest node.
  void ArrivePoint();
  /// The same, and hides the beacon once no more than one node is left.
  void OnArrivePointHandler();
  /// The walk has reached the route's end.
  void Arrived() { Clear(); }

  std::string playerId;
  Ref<BattleMapShipPvpMove> shipMove;  ///< Gives the speed and the interval between messages.
  float minDis = 0.1f;                 ///< Each new route suits this to the speed.

 private:
  void OnFixedStep() override;

  void On_DragStart(const Gesture& gesture) override;
  void DrawTowards(Vector3 seaPoint) override { AddPoint(seaPoint); }
  int PointCount() const override { return static_cast<int>(_listPath.size()); }
  Ref<Camera> TouchCamera() const override;

  void LineAddPoint(Vector3 point);
  void MoveStep(float v);
  void SendPositionIfDue();

  std::deque<Vector3> _listPath;
  Vector3 _position;
  float _stepTime = 0;      ///< Seconds spent on the first segment.
  float _stepNeedTime = 0;  ///< Seconds that it takes; 0 until that is worked out.
  float _lastTime = 0;      ///< The real time of the last message.
};

}  // namespace velkor
