/*
 * Answers rays and reports contacts for box and mesh colliders. A world ray is moved into the
 * object's space and clipped to the local bounds; only if it meets them does the concrete
 * collider's LocalDistance decide on a hit. Colliders join the list in Space3D when enabled and
 * leave it when disabled, and Physics walks that list for its queries.
 */
#include "platform/physics/collider_3d.h"

#include "platform/physics/contact_listener.h"
#include "platform/physics/ray_span.h"
#include "platform/physics/space_3d.h"
#include "platform/render/mesh.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

/// Triangles are this much larger, in shares of an edge, so that no ray slips between two.
constexpr float kSeamMargin = 1e-5f;

// Solves for the point where the ray crosses the triangle's plane, as shares of the edges from a
// to b and to c. With a (0,0,0), b (1,0,0), c (0,1,0) and a ray from (0.25,0.25,-2) along (0,0,1),
// facing is -1, both shares are 0.25 and the distance is 2.
std::optional<float> DistanceToTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c) {
  const Vector3 normal = Cross(b - a, c - a);
  const float facing = -Dot(ray.direction, normal);
  // Zero when the ray runs along the plane or the triangle has no area. Either sign passes, so
  // both sides can be hit.
  if (facing == 0) return std::nullopt;

  const Vector3 sweep = Cross(ray.origin - a, ray.direction);
  const float towardsB = Dot(c - a, sweep) / facing;
  const float towardsC = -Dot(b - a, sweep) / facing;
  const float distance = Dot(ray.origin - a, normal) / facing;
  const bool isInside = towardsB >= -kSeamMargin && towardsC >= -kSeamMargin &&
                        towardsB + towardsC <= 1 + kSeamMargin;
  return isInside && distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace

OrientedBox Collider3D::WorldBox() const {
  return OrientedBox::From(LocalBounds(), GetTransform().LocalToWorld());
}

std::optional<float> Collider3D::DistanceAlong(const Ray& ray) const {
  // The direction keeps its scale, so distances along it are those of the world.
  const Matrix toLocal = GetTransform().LocalToWorld().Inverse();
  const Ray local{toLocal.MultiplyPoint(ray.origin), toLocal.MultiplyVector(ray.direction)};
  const auto [min, max] = LocalBounds();

  // Reaches behind the origin too, so that a ray from inside the bounds gets a negative entry.
  RaySpan span{-kInfinity, kInfinity};
  const bool meetsBounds = span.Clip(local.origin.x, local.direction.x, min.x, max.x) &&
                           span.Clip(local.origin.y, local.direction.y, min.y, max.y) &&
                           span.Clip(local.origin.z, local.direction.z, min.z, max.z);
  // The entry is still infinite if no axis narrowed the span, as with a zero direction.
  if (!meetsBounds || span.leave < 0 || !std::isfinite(span.enter)) return std::nullopt;
  return LocalDistance(local, static_cast<float>(span.enter));
}

void Collider3D::OnEnable() {
  Collider::OnEnable();
  World::Get<Space3D>().colliders.push_back(this);
}

void Collider3D::OnDisable() {
  std::erase(World::Get<Space3D>().colliders, this);
}

void Collider3D::Introduce(ContactListener& listener, ContactChange change) {
  switch (change) {
    case ContactChange::Entered:
      return listener.OnContactEnter3D(*this);
    case ContactChange::Stayed:
      return listener.OnContactStay3D(*this);
    case ContactChange::Left:
      return listener.OnContactExit3D(*this);
  }
}

Bounds BoxCollider::LocalBounds() const {
  // Growing from one corner to the other keeps min below max even for a negative size: with center
  // 0 and size -2 it starts at 1 and grows to -1.
  Bounds bounds{center - size / 2, center - size / 2};
  bounds.Encapsulate(center + size / 2);
  return bounds;
}

std::optional<float> BoxCollider::LocalDistance(const Ray&, float toBounds) const {
  return toBounds >= 0 ? std::optional(toBounds) : std::nullopt;
}

Bounds MeshCollider::LocalBounds() const {
  return mesh ? mesh->LocalBounds() : Bounds();
}

// Ignores the distance to the bounds, since a ray that starts inside them can still hit a triangle
// ahead.
std::optional<float> MeshCollider::LocalDistance(const Ray& ray, float) const {
  std::optional<float> nearest;
  if (!mesh) return nearest;

  const std::vector<Vector3>& points = mesh->Vertices();
  const std::vector<int>& corners = mesh->Triangles();
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    const std::optional<float> distance =
        DistanceToTriangle(ray, points[corners[i]], points[corners[i + 1]], points[corners[i + 2]]);
    if (distance && (!nearest || distance < nearest)) nearest = distance;
  }
  return nearest;
}

}  // namespace velkor
