#pragma once

#include <vector>

#include "platform/core/vector.h"

namespace velkor {

/// Samples the uniform Catmull-Rom curve through n waypoints at 10 (n + 2) + 1 points, the first
/// and last of which are the end points exactly. Equal end points close the curve smoothly. Throws
/// for fewer than two waypoints.
std::vector<Vector3> SampleCurve(const std::vector<Vector3>& waypoints);

}  // namespace velkor
