#pragma once

#include <string_view>
#include <vector>

#include "platform/core/vector.h"
#include "platform/scene/layers.h"

namespace velkor {

class Camera;
class Collider2D;
class Transform;

/// Island colliders lie on this layer and carry this tag.
inline constexpr const char* kIslandLayer = "MapIsland";
inline constexpr const char* kIslandTag = "Island";

/// Where the route's beacon waits while there is no route.
inline constexpr Vector3 kOutOfSight = kOne * 2147483648.0f;

LayerMask IslandMask();
bool IsIsland(const Collider2D& collider);

/// The point of the sea plane under a screen position.
Vector3 ScreenToSea(const Camera& camera, Vector2 screenPosition);

/// A quarter turn anticlockwise within the sea plane.
constexpr Vector3 LeftOf(Vector3 direction) {
  return {-direction.y, direction.x, direction.z};
}

/// Both throw, naming `what`, unless every coordinate is a number.
void RequireFinite(Vector3 point, std::string_view what);
void RequireFinite(const std::vector<Vector3>& points, std::string_view what);
/// A speed that is no number would put a ship nowhere once it sails.
void RequireFiniteSpeed(float speed, std::string_view what);

}  // namespace velkor
