/*
 * Holds the sea's shared geometry and checks: which colliders are islands, where a screen position
 * meets the plane z = 0, and whether points and speeds are finite.
 */
#include "sea/map/sea_space.h"

#include <cmath>

#include "platform/core/error.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"

namespace velkor {

LayerMask IslandMask() {
  return LayerMask::Only(Layers::Named(kIslandLayer));
}

bool IsIsland(const Collider2D& collider) {
  return collider.Owner().tag == kIslandTag;
}

Vector3 ScreenToSea(const Camera& camera, Vector2 screenPosition) {
  const Vector3 eye = camera.GetTransform().Position();
  const Vector3 sight = camera.ScreenToWorldPoint(Vector3(screenPosition, -eye.z)) - eye;
  // Stretches the line of sight until it has covered the eye's height. With the eye at z = -10 and
  // a sight of (3, 0, 6), x becomes 3 / 6 * 10 = 5. The closer sight.z is to 0, the farther away
  // the point lands.
  return Vector3(eye.XY() + sight.XY() / sight.z * -eye.z);
}

void RequireFinite(Vector3 point, std::string_view what) {
  if (!point.IsFinite()) {
    throw Error("{} is no place: ({}, {}, {})", what, point.x, point.y, point.z);
  }
}

void RequireFinite(const std::vector<Vector3>& points, std::string_view what) {
  // Stops at the first bad point, so the error shows that one's coordinates.
  for (const Vector3 point : points) {
    RequireFinite(point, what);
  }
}

void RequireFiniteSpeed(float speed, std::string_view what) {
  // Rejects infinities as well as NaN; zero and negative speeds pass.
  if (!std::isfinite(speed)) throw Error("{} cannot be {}", what, speed);
}

}  // namespace velkor
