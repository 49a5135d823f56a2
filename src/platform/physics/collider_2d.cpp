/*
 * Places flat shapes in the world and keeps the 2D space informed of them. Enabling a collider
 * finds its body and adds it to the space, a move marks it stale there, and disabling removes it.
 * World shapes are worked out afresh from the transform on each request.
 */
#include "platform/physics/collider_2d.h"

#include "platform/physics/contact_listener.h"
#include "platform/physics/space_2d.h"
#include "platform/scene/transform.h"

namespace velkor {

void Body2D::Regroup() {
  for (const auto collider : GetComponentsInChildren<Collider2D>())
    collider->FindBody();
}

Bounds Collider2D::WorldBounds() const {
  const Shape2D now = WorldShape();
  const float z = GetTransform().Position().z;
  return {Vector3(now.Min(), z), Vector3(now.Max(), z)};
}

std::optional<float> Collider2D::DistanceAlong(const Ray& ray) const {
  // The ray is met where it crosses the object's z plane: from z = -10 with a direction z of 1, a
  // collider at z = 0 gives 10. A negative distance lies behind the origin and is a miss.
  const float distance = (GetTransform().Position().z - ray.origin.z) / ray.direction.z;
  const Shape2D now = WorldShape();
  if (distance >= 0 && now.IsUsable() && now.Contains(ray.PointAt(distance).XY())) return distance;
  return std::nullopt;
}

Vector2 Collider2D::ToWorld(Vector2 local) const {
  // The offset is added in local space, so it turns and scales with the object.
  return GetTransform().TransformPoint(Vector3(local + offset)).XY();
}

Shape2D Collider2D::OutlineInWorld(std::vector<Vector2> corners) const {
  for (Vector2& corner : corners)
    corner = ToWorld(corner);
  return Shape2D::Outline(std::move(corners));
}

void Collider2D::OnEnable() {
  Collider::OnEnable();
  GetTransform().ReportMoves();
  FindBody();
  World::Get<Space2D>().Add(*this);
}

void Collider2D::OnDisable() {
  World::Get<Space2D>().Remove(*this);
}

void Collider2D::OnMoved() {
  if (IsRunning()) World::Get<Space2D>().MarkStale(*this);
}

void Collider2D::Introduce(ContactListener& listener, ContactChange change) {
  switch (change) {
    case ContactChange::Entered:
      return listener.OnContactEnter(*this);
    case ContactChange::Stayed:
      return listener.OnContactStay(*this);
    case ContactChange::Left:
      return listener.OnContactExit(*this);
  }
}

Ref<SceneObject> Collider2D::BodyRoot() const {
  return body ? &body->Owner() : nullptr;
}

void Collider2D::FindBody() {
  // The search begins at the collider's own object, and the nearest enabled body wins.
  for (SceneObject* object = &Owner(); object; object = object->Parent()) {
    // Not `IsRunning`: a body that has just been hidden still has to hear that its contacts end.
    body = object->GetComponent<Body2D>();
    if (body && body->IsEnabled()) return;
  }
  // The loop may have ended on a disabled body.
  body = nullptr;
}

Shape2D CircleCollider::WorldShape() const {
  const Matrix& pose = GetTransform().LocalToWorld();
  // The larger scale keeps it a circle: scales of 2 and 3 with radius 1 give radius 3.
  const float scale = std::max(pose.Column(0).Length(), pose.Column(1).Length());
  return Shape2D::Circle(ToWorld({}), radius * scale);
}

Shape2D RectCollider::WorldShape() const {
  // Half extents: a size of 4 by 2 puts the corners at ±2 and ±1 around the offset.
  const auto [x, y] = size / 2;
  return OutlineInWorld({{-x, -y}, {x, -y}, {x, y}, {-x, y}});
}

}  // namespace velkor
