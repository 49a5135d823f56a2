#pragma once

#include "sea/map/route/player_ship_drag_base.h"

namespace velkor {

class ShipMove;

/// Lets the player draw a route from the ship, on whose object it is, and has the ship sail it. The
/// route stops short of islands; dragging its beacon extends it, and a tap on the ship cancels it.
class BattleMapPlayerShipDrag : public PlayerShipDragBase {
 public:
  static void Describe(TypeBuilder<BattleMapPlayerShipDrag>& type);

  void Stop() override;
  /// Halts the ship and ends the drawing, but keeps the route.
  void Pause();
  void Resume();

  /// Takes the route from `p1` towards `p2` as far as the islands allow.
  void AddPoint(Vector3 p1, Vector3 p2);
  void LineAddPoint(Vector3 point);
  /// What is left to sail: the ribbon's points.
  const std::vector<Vector3>& GetWayPos() const;

  Ref<ShipMove> shipMove;
  float minDis = 0.1f;      ///< How far short of an island the route stops.
  float minDragDis = 0.6f;  ///< How far the finger must get from the ship before a route begins.
  /// The accepted touches while drawing, and the ribbon's points once the ship sails.
  std::vector<Vector3> path;

 private:
  void OnStart() override;

  void On_DragStart(const Gesture& gesture) override;
  void On_SimpleTap(const Gesture& gesture) override;
  void DrawTowards(Vector3 seaPoint) override { AddPoint(previousPosition, seaPoint); }
  int PointCount() const override { return static_cast<int>(path.size()); }

  void Append(Vector3 point);
  /// Sets sail as soon as there is a ribbon.
  Routine run();
  void Move();
  void ReachedNetxPoint();
  void ReachedEnd();

  Vector3 previousPosition;  ///< The last accepted point.
  RoutineId waitingToSail = 0;
};

}  // namespace velkor
