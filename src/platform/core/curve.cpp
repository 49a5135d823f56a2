/*
 * Samples a smooth curve through waypoints. SampleCurve has ControlPoints pad the list so that
 * each section has a neighbour on both sides, then walks along it in equal steps and has
 * Interpolate find each point from four controls. The end points are copied, so rounding cannot
 * move them.
 */
#include "platform/core/curve.h"

#include <algorithm>

#include "platform/core/error.h"

namespace velkor {
namespace {

constexpr int kSamplesPerControlPoint = 10;

/// The waypoints, with one more point at each end to steer the first and last section.
std::vector<Vector3> ControlPoints(const std::vector<Vector3>& waypoints) {
  const Vector3 first = waypoints.front();
  const Vector3 second = waypoints[1];
  const Vector3 beforeLast = waypoints[waypoints.size() - 2];
  const Vector3 last = waypoints.back();
  const bool isClosed = first == last;

  // Needs two waypoints, which SampleCurve checks first. An open end is mirrored: 0 followed by 3
  // gets -3 before it. A closed curve borrows the neighbour from its other end.
  std::vector<Vector3> points{isClosed ? beforeLast : first + (first - second)};
  points.insert(points.end(), waypoints.begin(), waypoints.end());
  points.push_back(isClosed ? second : last + (last - beforeLast));
  return points;
}

Vector3 Interpolate(const Vector3* p, float u) {
  const Vector3 cubic = -p[0] + 3 * p[1] - 3 * p[2] + p[3];
  const Vector3 square = 2 * p[0] - 5 * p[1] + 4 * p[2] - p[3];
  // At u = 0 this is p[1] and at u = 1 it is p[2], so sections meet at the waypoints; the outer
  // two only bend the path.
  return 0.5f * (cubic * (u * u * u) + square * (u * u) + (p[2] - p[0]) * u + 2 * p[1]);
}

}  // namespace

std::vector<Vector3> SampleCurve(const std::vector<Vector3>& waypoints) {
  if (waypoints.size() < 2) throw Error("a curve needs 2 points or more, got {}", waypoints.size());

  const std::vector<Vector3> controls = ControlPoints(waypoints);
  const int sections = static_cast<int>(waypoints.size()) - 1;
  const int steps = kSamplesPerControlPoint * static_cast<int>(controls.size());

  std::vector<Vector3> samples{waypoints.front()};
  for (int i = 1; i < steps; ++i) {
    const float along = static_cast<float>(i) / steps * sections;
    // Three waypoints give 2 sections and 50 steps, so i = 30 lies 1.2 along: section 1 at 0.2.
    // The limit keeps rounding from reaching past the last section, where four controls could no
    // longer be read.
    const int section = std::min(FloorToInt(along), sections - 1);
    samples.push_back(Interpolate(&controls[section], along - section));
  }
  samples.push_back(waypoints.back());
  return samples;
}

}  // namespace velkor
