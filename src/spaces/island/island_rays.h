#pragma once

#include <optional>

#include "platform/core/vector.h"

namespace velkor {

/// What the main camera sees of the layer "Map" at a screen point, within 100 units.
std::optional<Vector3> MapPointAt(Vector2 screenPoint);

/// The layer of what taps and drags meet on the adventure island.
inline constexpr const char* kMapLayer = "Map";
/// The layer of what its figure walks on.
inline constexpr const char* kGroundLayer = "ground";
inline constexpr float kIslandRayReach = 100;

}  // namespace velkor
