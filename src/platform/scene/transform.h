#pragma once

#include "platform/core/matrix.h"
#include "platform/scene/component.h"

namespace velkor {

/// An object's pose and its place in the tree. Values are in world space unless named local.
class Transform : public Component {
 public:
  static void Describe(TypeBuilder<Transform>& type);

  /// Null unless it is one.
  virtual RectTransform* AsRect() { return nullptr; }

  Vector3 LocalPosition() const { return localPosition; }
  virtual void SetLocalPosition(Vector3 position);
  Quaternion LocalRotation() const { return localRotation; }
  void SetLocalRotation(const Quaternion& rotation);
  Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  Vector3 LocalScale() const { return localScale; }
  void SetLocalScale(Vector3 scale);

  Vector3 Position() const { return LocalToWorld().Column(3); }
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  /// Exact unless a rotated child is skewed by its parent's uneven scale.
  Vector3 WorldScale() const;

  /// Setting an axis gives the shortest arc from its unrotated direction; forward keeps y up.
  Vector3 Right() const { return Rotation() * kRight; }
  void SetRight(Vector3 direction) { SetRotation(Quaternion::FromTo(kRight, direction)); }
  Vector3 Up() const { return Rotation() * kUp; }
  void SetUp(Vector3 direction) { SetRotation(Quaternion::FromTo(kUp, direction)); }
  Vector3 Forward() const { return Rotation() * kForward; }
  void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }

  /// Both along the object's own axes.
  void Translate(Vector3 offset) { SetPosition(Position() + Rotation() * offset); }
  void Rotate(Vector3 degrees) { SetLocalRotation(localRotation * Quaternion::Euler(degrees)); }
  /// Does nothing for a target at its own position.
  void LookAt(Vector3 target, Vector3 up = kUp);

  const Matrix& LocalToWorld() const {
    if (isStale) UpdateWorldPose();
    return localToWorld;
  }
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const;

  /// From now on the object's components get `OnMoved`.
  void ReportMoves() { reportsMoves = true; }

  Ref<Transform> Parent() const { return ParentTransform(); }
  /// None puts it at the top of its scene. It becomes the last child, unless it was one already.
  void SetParent(Ref<Transform> parent, bool keepWorldPose = true);
  /// True for itself too.
  bool IsChildOf(const Transform& ancestor) const;

  int ChildCount() const { return static_cast<int>(Owner().Children().size()); }
  /// Throws for an index out of range.
  Ref<Transform> GetChild(int index) const;
  /// A snapshot, so the tree may change while it is walked.
  std::vector<Ref<Transform>> Children() const;
  /// By names joined with "/", where ".." is the parent. It finds inactive objects too.
  Ref<Transform> Find(std::string_view path) const;

  int SiblingIndex() const;
  /// Clamps the index.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

 protected:
  Transform* ParentTransform() const;
  virtual void OnNewParent();

 private:
  friend class Hierarchy;
  friend class TreeBuilder;

  void Invalidate();
  void UpdateWorldPose() const;

  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale = kOne;
  bool reportsMoves = false;

  mutable bool isStale = true;  ///< If so, all its descendants are too.
  mutable Matrix localToWorld;
  mutable Quaternion worldRotation;
};

}  // namespace velkor
