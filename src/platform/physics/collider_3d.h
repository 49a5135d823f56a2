#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/oriented_box.h"

namespace velkor {

class Mesh;

/// A shape in space. It needs no body, and makes contact by its box. Sizes are in the object's own
/// units.
class Collider3D : public Collider {
 public:
  static void Describe(TypeBuilder<Collider3D>& type);

  OrientedBox WorldBox() const;
  Bounds WorldBounds() const override { return WorldBox().Enclosure(); }
  std::optional<float> DistanceAlong(const Ray& ray) const override;

 private:
  virtual Bounds LocalBounds() const = 0;
  /// For a ray in the object's space that meets `LocalBounds` from `toBounds` on, which is negative
  /// when it starts inside.
  virtual std::optional<float> LocalDistance(const Ray& ray, float toBounds) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Introduce(ContactListener& listener, ContactChange change) override;
};

class BoxCollider final : public Collider3D {
 public:
  static void Describe(TypeBuilder<BoxCollider>& type);

  Vector3 center;
  Vector3 size = kOne;

 private:
  Bounds LocalBounds() const override;
  std::optional<float> LocalDistance(const Ray& ray, float toBounds) const override;
};

/// Rays hit its triangles, from either side.
class MeshCollider final : public Collider3D {
 public:
  static void Describe(TypeBuilder<MeshCollider>& type);

  Ref<Mesh> mesh;

 private:
  Bounds LocalBounds() const override;
  std::optional<float> LocalDistance(const Ray& ray, float toBounds) const override;
};

}  // namespace velkor
