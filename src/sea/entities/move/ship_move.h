#pragma once

#include <optional>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

/// Sails its object from point to point at a steady speed, on engine time, and turns its heading
/// after it. The points are the curve through some waypoints, or a list that is taken as it is.
class ShipMove : public Component {
 public:
  static void Describe(TypeBuilder<ShipMove>& type);

  /// What happens at the last point. Scripts give the numbers.
  enum class LoopType {
    none,       ///< It stops.
    loop,       ///< It starts over.
    pingPong,   ///< It turns back.
    random,     ///< It shuffles the waypoints, which `SetPath` does at once too.
    range,      ///< It shuffles the waypoints.
    automatic,  ///< "auto": it stays, and its owner finds the next way.
  };
  using MoveCallBack = Event<>;

  static constexpr size_t kFewestWaypoints = 3;

  /// Loads a waypoint path; a shorter one than `kFewestWaypoints` is refused with a warning. Only
  /// the loop type `random` starts by itself.
  void SetPath(const std::vector<Vector3>& paths);
  /// Follows `ways` as they are, from where the object stands. The waypoints stay.
  void Move(std::vector<Vector3> ways, int pathPointIndex);
  /// Prepares the waypoints afresh: by `MoveToPath`, or by putting the object on the current one.
  void Move();
  /// Builds the curve from where the object stands through the waypoints.
  void MoveToPath();
  /// Heads for the current point from where the object stands.
  void MoveImmediate();
  /// Keeps its place within the segment.
  void Stop() { startMove = false; }
  /// Stops so that only `Resume` starts it again.
  void Halt();
  /// Does not restart a path that has ended.
  void Resume();

  /// The point nearest to `pos` becomes the one to approach.
  void SetCurrentPathPoint(Vector3 pos);
  /// Keeps only the rotation about z.
  void SetAngle();
  void ClearPath();
  /// Rebuilds the curve. Fewer than two points end the path, and its looping, for good.
  void CreateTween();
  /// Applies the loop type.
  void ReachedEnd();
  /// From now on the curve is built from the waypoints alone.
  void InitWaypoints() { leadIn.reset(); }
  /// Shuffles all waypoints but the last, which then becomes the first.
  void RandomWayPos();

  /// With the bonus. A change takes effect at the next segment.
  float Speed() const { return speed * (speedBouns + 1); }
  void SetSpeed(float newSpeed) { speed = newSpeed; }

  std::vector<Vector3> waypoints;
  std::vector<Vector3> pathPoints;  ///< The points being followed.
  int currentPathPoint = 0;         ///< The one being approached.
  Vector3 oldPosition;              ///< Where the current segment began.

  float speed = 5;       ///< World units a second.
  float speedBouns = 0;  ///< 0.5 is half again as fast.
  float roateSpeed = 5;  ///< See `SteerTowards`.
  LoopType loopType = LoopType::none;
  bool closeLoop = false;   ///< A loop sails back to its start instead of jumping there.
  bool reverse = false;     ///< For `SetPath`.
  bool moveToPath = false;  ///< For `Move()`.

  /// It advances while `startMove` is set and neither `pause` nor `wait` is.
  bool startMove = false;
  bool pause = false;
  bool wait = false;
  bool reachedEnd = false;  ///< A path without a loop has ended.

  MoveCallBack startMovement;     ///< From `Move(ways, index)`.
  MoveCallBack reachedNetxPoint;  ///< At every point, before the index moves on.
  MoveCallBack reachedEndxPoint;  ///< At the last point, after the loop type was applied.

 private:
  void OnFrame() override;
  void Advance(float seconds);
  bool HasPoint() const;
  void BeginSegment();
  void Restart(int pathPointIndex);
  /// What the curve is built from.
  std::vector<Vector3>& WpPos() { return leadIn ? *leadIn : waypoints; }

  std::optional<std::vector<Vector3>> leadIn;  ///< The waypoints behind the object's own position.
  float stepTime = 0;                          ///< Seconds spent on the segment.
  float stepNeedTime = 0;                      ///< Seconds it takes; 0 until that is known.
};

void Describe(TypeBuilder<ShipMove::LoopType>& type);

}  // namespace velkor
