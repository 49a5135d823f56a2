/*
 * Moves an object along `pathPoints`, one segment at a time. `CreateTween` fills these from the
 * waypoints or the lead-in, whereas `Move(ways, index)` sets them directly. `OnFrame` passes the
 * frame time to `Advance`, and at the last point `ReachedEnd` prepares what follows.
 * `oldPosition`, `currentPathPoint` and the two step times together describe the current segment,
 * so code that redirects the object must keep them in step.
 */
#include "sea/entities/move/ship_move.h"

#include <algorithm>

#include "platform/core/curve.h"
#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/scene/time.h"
#include "sea/entities/move/heading.h"

namespace velkor {
namespace {

constexpr float kTooFar = 99999;

/// Shuffles the first `count` points, then swaps the two ends of the whole list.
void Shuffle(std::vector<Vector3>& points, int count) {
  if (points.empty()) return;
  for (int i = count - 1; i >= 0; --i) {
    std::swap(points[i], points[Random::Range(0, i + 1)]);
  }
  std::swap(points.front(), points.back());
}

}  // namespace

void Describe(TypeBuilder<ShipMove::LoopType>& type) {
  using enum ShipMove::LoopType;
  type.Value("none", none)
      .Value("loop", loop)
      .Value("pingPong", pingPong)
      .Value("random", ShipMove::LoopType::random)
      .Value("range", range)
      .Value("auto", automatic);
}

void ShipMove::Describe(TypeBuilder<ShipMove>& type) {
  type.Base<Component>()
      .Field<&ShipMove::speed>("speed", Stored | Scripted)
      .Field<&ShipMove::roateSpeed>("roateSpeed", Stored)
      .Field<&ShipMove::loopType>("loopType", Stored)
      .Field<&ShipMove::closeLoop>("closeLoop", Stored)
      .Field<&ShipMove::reverse>("reverse", Stored)
      .Field<&ShipMove::moveToPath>("moveToPath", Stored)
      .Field<&ShipMove::startMove>("startMove", Scripted | ReadOnly)
      .Property<&ShipMove::Speed>("Speed", Scripted);
}

void ShipMove::SetPath(const std::vector<Vector3>& paths) {
  // Checked before anything changes, so a refused path leaves the present one in force.
  if (paths.size() < kFewestWaypoints) {
    return Log::Warning("{} has no path! Please set Path Container.", Owner().name);
  }
  waypoints = paths;
  if (reverse) std::ranges::reverse(waypoints);
  reachedEnd = false;
  BeginSegment();
  // Must precede `CreateTween`, which would otherwise build the curve from an earlier lead-in.
  InitWaypoints();
  CreateTween();
  currentPathPoint = 0;
  if (loopType == LoopType::random) {
    oldPosition = GetTransform().Position();
    ReachedEnd();
  }
}

void ShipMove::Move(std::vector<Vector3> ways, int pathPointIndex) {
  pathPoints = std::move(ways);
  currentPathPoint = pathPointIndex;
  BeginSegment();
  MoveImmediate();
  // Raised last, so that listeners find the new path in place.
  startMovement();
}

void ShipMove::Move() {
  if (moveToPath) {
    MoveToPath();
  } else {
    InitWaypoints();
    // The index counts curve points and may lie beyond the waypoints; the first waypoint serves
    // then. The cast sends a negative index the same way.
    const bool isOnPath = static_cast<size_t>(currentPathPoint) < waypoints.size();
    if (!waypoints.empty()) GetTransform().SetPosition(waypoints[isOnPath ? currentPathPoint : 0]);
    CreateTween();
  }
  reachedEnd = false;
  if (loopType == LoopType::random) ReachedEnd();
  oldPosition = GetTransform().Position();
}

void ShipMove::MoveToPath() {
  leadIn = waypoints;
  leadIn->insert(leadIn->begin(), GetTransform().Position());
  CreateTween();
}

void ShipMove::MoveImmediate() {
  oldPosition = GetTransform().Position();
  startMove = true;
  reachedEnd = false;
}

void ShipMove::Halt() {
  Stop();
  pause = true;
}

void ShipMove::Resume() {
  if (!reachedEnd) startMove = true;
  pause = false;
}

void ShipMove::SetCurrentPathPoint(Vector3 pos) {
  // Points this far off or farther are passed over; if no point is nearer, the index stays as it
  // was.
  float nearest = kTooFar;
  for (int i = 0; i < std::ssize(pathPoints); ++i) {
    const float distance = Distance(pathPoints[i], pos);
    if (distance < nearest) {
      nearest = distance;
      currentPathPoint = i;
    }
  }
}

void ShipMove::SetAngle() {
  KeepUpright(GetTransform());
}

void ShipMove::ClearPath() {
  InitWaypoints();
  waypoints.clear();
  pathPoints.clear();
  currentPathPoint = 0;
}

void ShipMove::CreateTween() {
  if (WpPos().size() > 1) {
    pathPoints = SampleCurve(WpPos());
  } else {
    // Set before the call: `ReachedEnd` calls back into `CreateTween` for some loop types, and
    // `none` ends that recursion.
    loopType = LoopType::none;
    ReachedEnd();
  }
}

void ShipMove::ReachedEnd() {
  switch (loopType) {
    case LoopType::none:
      currentPathPoint = 0;
      startMove = false;
      reachedEnd = true;
      break;
    case LoopType::loop:
      // With `closeLoop`, `oldPosition` stays at the last point, so the next segment leads from
      // there back to the first.
      if (!closeLoop && !pathPoints.empty()) {
        oldPosition = pathPoints.front();
        GetTransform().SetPosition(oldPosition);
      }
      Restart(0);
      break;
    case LoopType::pingPong:
      std::ranges::reverse(WpPos());
      Restart(1);  // It stands on the first point of the reversed curve.
      CreateTween();
      break;
    case LoopType::random:
    case LoopType::range:
      Shuffle(WpPos(), static_cast<int>(WpPos().size()));
      // Comes before `CreateTween`, which stops the object when there are too few points;
      // restarting afterwards would undo that.
      Restart(0);
      CreateTween();
      break;
    case LoopType::automatic:
      // The index stays past the end, so `Advance` moves nothing until a new path is set.
      break;
  }
}

void ShipMove::RandomWayPos() {
  Shuffle(waypoints, static_cast<int>(waypoints.size()) - 1);
}

void ShipMove::OnFrame() {
  if (startMove && !pause && !wait) Advance(Time::Delta());
}

void ShipMove::Advance(float seconds) {
  // Each round finishes at most one segment and carries the spare time on: after 0.08 s of a 0.10
  // s segment, a frame of 0.05 s leaves 0.03 s for the next.
  while (Speed() != 0) {
    stepTime += seconds;
    if (!HasPoint()) return;

    const Vector3 target = pathPoints[currentPathPoint];
    // 10 units at speed 5 take 2 s. Where the points coincide the time stays 0, which skips the
    // division below and counts as an arrival.
    if (stepNeedTime == 0) stepNeedTime = Distance(target, oldPosition) / Speed();
    if (stepNeedTime != 0) {
      GetTransform().SetPosition(Lerp(oldPosition, target, stepTime / stepNeedTime));
      SteerTowards(GetTransform(), target - oldPosition, roateSpeed);
    }
    // Written as a negation so that a NaN time returns too, instead of passing for an arrival.
    if (!(stepTime >= stepNeedTime)) return;

    reachedNetxPoint();
    oldPosition = target;
    ++currentPathPoint;
    // Must be read before `BeginSegment` clears both times.
    seconds = stepTime - stepNeedTime;
    BeginSegment();
    if (!HasPoint()) {
      ReachedEnd();
      // Raised after the loop type was applied, so a listener may call `Move` here without having
      // its new path overwritten. The spare time is dropped.
      return reachedEndxPoint();
    }
  }
}

bool ShipMove::HasPoint() const {
  return currentPathPoint >= 0 && currentPathPoint < std::ssize(pathPoints);
}

void ShipMove::BeginSegment() {
  stepTime = 0;
  stepNeedTime = 0;
}

void ShipMove::Restart(int pathPointIndex) {
  startMove = true;
  currentPathPoint = pathPointIndex;
}

}  // namespace velkor
