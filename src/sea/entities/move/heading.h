#pragma once

#include "platform/scene/transform.h"

// A ship's heading is its up axis, and it turns about z alone.

namespace velkor {

/// The local angles with which every ship is created: heading along +x.
inline constexpr Vector3 kLaunchAngles{0, 0, -90};

/// Drops the local angles about x and y.
void KeepUpright(Transform& ship);

/// One frame of a turn, in which `rate` times the frame time is the share that is made. A ship that
/// must turn right round does so at once.
void SteerTowards(Transform& ship, Vector3 direction, float rate);

}  // namespace velkor
