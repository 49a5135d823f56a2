/*
 * Keeps an object's pose as local values and works out its world matrix and rotation when they are
 * asked for. Setters of world values convert into the parent's space and end in the local setters,
 * which mark the object and its descendants stale; the next read recomputes what it needs, parents
 * first. Changes of parent or sibling order act on the lists in Hierarchy and are then reported to
 * the components concerned.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <cstring>

#include "platform/core/error.h"
#include "platform/scene/hierarchy.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

/// Exact, unlike ==, so that the smallest move still counts.
template <class T>
bool Assign(T& target, const T& value) {
  // Compared by bytes, 0 and -0 differ, while setting the same NaN again is no change.
  if (std::memcmp(&target, &value, sizeof(T)) == 0) return false;
  target = value;
  return true;
}

/// An axis that the parent has flattened keeps `fallback`.
float Unscale(float value, float scale, float fallback) {
  return scale == 0 ? fallback : value / scale;
}

Vector3 Unscale(Vector3 value, Vector3 scale, Vector3 fallback) {
  return {Unscale(value.x, scale.x, fallback.x), Unscale(value.y, scale.y, fallback.y),
          Unscale(value.z, scale.z, fallback.z)};
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
  if (Assign(localPosition, position)) Invalidate();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  if (Assign(localRotation, rotation.Normalized())) Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
  if (Assign(localScale, scale)) Invalidate();
}

void Transform::SetPosition(Vector3 position) {
  const Transform* parent = ParentTransform();
  // Under an unrotated top-level parent at x = 10 with scale 2, world x = 14 becomes local (14 -
  // 10) / 2 = 2.
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
  if (isStale) UpdateWorldPose();
  return worldRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
  const Transform* parent = ParentTransform();
  SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::WorldScale() const {
  const Matrix& pose = LocalToWorld();
  // Projecting onto the object's axes, rather than taking column lengths, keeps the sign of a
  // mirrored axis: -2 stays -2.
  return {Dot(pose.Column(0), Right()), Dot(pose.Column(1), Up()), Dot(pose.Column(2), Forward())};
}

void Transform::LookAt(Vector3 target, Vector3 up) {
  if (target != Position()) SetRotation(Quaternion::LookRotation(target - Position(), up));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Level by level rather than by the inverse matrix, so that one flat axis spoils no other.
  const Transform* parent = ParentTransform();
  const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  return Unscale(localRotation.Inverse() * (inParent - localPosition), localScale, {});
}

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPose) {
  Transform* oldParent = ParentTransform();
  if (parent.Get() == oldParent) return;

  // Read before the move, while the pose still follows the old parent.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = WorldScale();
  World::Get<Hierarchy>().Move(Owner(), parent ? &parent->Owner() : nullptr);
  OnNewParent();
  if (keepWorldPose) {
    const Vector3 oldLocalScale = localScale;
    SetPosition(position);
    SetRotation(rotation);
    // At a local scale of one, WorldScale shows what the new parent contributes along the object's
    // axes, so the rotation must be set by now. For a world scale of 6 under a parent of scale 2,
    // that is 2, and 6 / 2 gives 3.
    SetLocalScale(kOne);
    SetLocalScale(Unscale(scale, WorldScale(), oldLocalScale));
  }

  Owner().RefreshActive();
  Owner().NotifyTree(&Component::OnParentChanged);
  if (oldParent) oldParent->Owner().Notify(&Component::OnChildrenChanged);
  if (parent) parent->Owner().Notify(&Component::OnChildrenChanged);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  const Transform* parent = ParentTransform();
  return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw Error("{} has {} children, so no child {}", Owner().Path(), ChildCount(), index);
  }
  return Owner().Children()[index]->GetTransform();
}

std::vector<Ref<Transform>> Transform::Children() const {
  std::vector<Ref<Transform>> children;
  for (const auto& child : Owner().Children()) {
    children.push_back(child->GetTransform());
  }
  return children;
}

Ref<Transform> Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  const auto findRest = [&](Transform* from) -> Ref<Transform> {
    return !from || slash == std::string_view::npos ? from : from->Find(path.substr(slash + 1));
  };

  // An empty name stays here, so "a//b" means "a/b", and a leading slash doesn't start at the
  // root.
  if (name.empty() || name == ".") return findRest(&GetTransform());
  if (name == "..") return findRest(ParentTransform());
  // Siblings may share a name, so the search goes on when the rest of the path fails: "A/B" is
  // found under a second A if the first has no B.
  for (const auto& child : Owner().Children()) {
    if (child->name != name) continue;
    if (const Ref<Transform> found = findRest(&child->GetTransform())) return found;
  }
  return nullptr;
}

int Transform::SiblingIndex() const {
  const auto& siblings = World::Get<Hierarchy>().SiblingsOf(Owner());
  const auto place = std::ranges::find(siblings, &Owner(), &std::unique_ptr<SceneObject>::get);
  return place == siblings.end() ? 0 : static_cast<int>(place - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!ParentTransform() && Owner().IsTemplate()) return;
  auto& siblings = World::Get<Hierarchy>().SiblingsOf(Owner());
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;

  // In A B C D, moving A to index 2 rotates A B C into B C A; moving D to index 1 rotates B C D
  // into D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  Owner().NotifyTree(&Component::OnParentChanged);
  if (SceneObject* parent = Owner().Parent()) parent->Notify(&Component::OnChildrenChanged);
}

Transform* Transform::ParentTransform() const {
  const SceneObject* parent = Owner().Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

void Transform::OnNewParent() {
  Invalidate();
}

void Transform::Invalidate() {
  // A stale object already has stale descendants, so the walk can stop. It also means that several
  // moves with no read of the world pose in between send one OnMoved.
  if (std::exchange(isStale, true)) return;
  for (const auto& child : Owner().Children()) {
    child->GetTransform().Invalidate();
  }
  if (reportsMoves) Owner().Notify(&Component::OnMoved);
}

void Transform::UpdateWorldPose() const {
  localToWorld = Matrix::Compose(localPosition, localRotation, localScale);
  worldRotation = localRotation;
  if (const Transform* parent = ParentTransform()) {
    // LocalToWorld refreshes a stale parent, its worldRotation included, so it must come before
    // the direct read of that field.
    localToWorld = parent->LocalToWorld() * localToWorld;
    worldRotation = parent->worldRotation * localRotation;
  }
  isStale = false;
}

}  // namespace velkor
