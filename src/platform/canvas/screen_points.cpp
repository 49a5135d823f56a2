/*
 * Converts between screen points and rectangles by meeting a ray through the point with the
 * rectangle's plane. IsInside builds on ToLocal, and ToLocal on ToWorld, so a plane that cannot be
 * hit yields nothing in all three. Without a camera, world x and y are taken as screen pixels.
 */
#include "platform/canvas/screen_points.h"

#include "platform/canvas/canvas.h"
#include "platform/render/camera.h"

namespace velkor {

Ref<Camera> ScreenPoints::CameraOf(const SceneObject& object) {
  const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>(Search::All);
  return canvas ? canvas->EventCamera() : nullptr;
}

std::optional<Vector3> ScreenPoints::ToWorld(const RectTransform& rect, Vector2 point,
                                             Ref<Camera> camera) {
  const Ray ray = camera ? camera->ScreenPointToRay(point) : Ray{Vector3(point), kForward};
  const Vector3 normal = rect.Forward();
  // A quarter turn leaves a rounding error rather than 0.
  constexpr float kEdgeOn = 1e-6f;
  const float facing = Dot(ray.direction, normal);
  if (std::abs(facing) < kEdgeOn) return std::nullopt;
  const float distance = Dot(rect.Position() - ray.origin, normal) / facing;
  // Without a camera a negative distance is fine, as an overlay's plane may lie on either side of
  // the ray's start. With one, the plane may lie at most nearPlane behind that start.
  if (!std::isfinite(distance) || (camera && distance < -camera->nearPlane)) return std::nullopt;
  return ray.PointAt(distance);
}

std::optional<Vector2> ScreenPoints::ToLocal(const RectTransform& rect, Vector2 point,
                                             Ref<Camera> camera) {
  const std::optional<Vector3> world = ToWorld(rect, point, camera);
  if (!world) return std::nullopt;
  return rect.InverseTransformPoint(*world).XY();
}

bool ScreenPoints::IsInside(const RectTransform& rect, Vector2 point, Ref<Camera> camera) {
  const Vector3 scale = rect.WorldScale();
  // A rectangle scaled to nothing covers no point, and its transform has no inverse for ToLocal to
  // use.
  if (scale.x == 0 || scale.y == 0) return false;
  const std::optional<Vector2> local = ToLocal(rect, point, camera);
  return local && rect.GetRect().Contains(*local);
}

Vector2 ScreenPoints::FromWorld(Vector3 world, Ref<Camera> camera) {
  return (camera ? camera->WorldToScreenPoint(world) : world).XY();
}

}  // namespace velkor
