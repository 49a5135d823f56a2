#pragma once

#include <deque>

#include "platform/scene/transform.h"

namespace velkor {

/// Sails its object along waypoints that are handed to it one by one. The first is where the
/// present leg began, so it needs two to move.
class BattleMapShipMove : public Component {
 public:
  static void Describe(TypeBuilder<BattleMapShipMove>& type);

  bool isMoving() const { return !_stop && !_path.empty(); }
  float speed() const { return _speed; }
  void SetSpeed(float v) { _speed = v; }

  int pathCount() const { return static_cast<int>(_path.size()); }
  /// Throws for an index out of range.
  Vector3 GetPathPoint(int index) const;
  void PathAdd(Vector3 v) { _path.push_back(v); }
  /// Halts it too.
  void PathClear();

  void Move() { _stop = false; }
  void Stop() { _stop = true; }

  /// Sails for `v` seconds, over as many legs as that takes.
  void MoveStep(float v);

  float _speed = 0;       ///< World units a second.
  float roateSpeed = 5;   ///< How quickly it turns to a leg's direction.
  bool isPlayer = false;  ///< Marks the own ship in a room.

 protected:
  /// Seconds for a leg of this length, at a speed that is not zero.
  virtual float LegTime(float length) const { return length / _speed; }
  virtual void ArrivePoint() {}
  virtual void Arrived() { PathClear(); }

 private:
  void OnFrame() override;

  std::deque<Vector3> _path;
  bool _stop = false;
  float _stepTime = 0;      ///< Seconds spent on the present leg.
  float _stepNeedTime = 0;  ///< Seconds that it takes; 0 until that is worked out.
};

}  // namespace velkor
