#pragma once

#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/shape_2d.h"

namespace velkor {

/// Joins the 2-D colliders on and below its object into one thing that moves: they ignore each
/// other, and this object hears of all their contacts. Of two colliders that are to make contact,
/// at least one needs a body.
class Body2D final : public Component {
 public:
  static void Describe(TypeBuilder<Body2D>& type);

 private:
  void OnEnable() override { Regroup(); }
  void OnDisable() override { Regroup(); }
  void Regroup();
};

/// A shape in the x-y plane; only picking looks at its z. It is a trigger unless told otherwise.
/// Sizes are in the object's own units.
class Collider2D : public Collider {
 public:
  static void Describe(TypeBuilder<Collider2D>& type);

  Collider2D() { isTrigger = true; }

  Vector2 Offset() const { return offset; }
  void SetOffset(Vector2 newOffset) { Change(offset, newOffset); }

  Bounds WorldBounds() const override;
  std::optional<float> DistanceAlong(const Ray& ray) const override;

 protected:
  template <class T>
  void Change(T& setting, T value) {
    setting = std::move(value);
    OnMoved();
  }
  Vector2 ToWorld(Vector2 local) const;
  Shape2D OutlineInWorld(std::vector<Vector2> corners) const;

 private:
  friend class Body2D;
  friend class Space2D;

  static constexpr int kNoProxy = -1;

  virtual Shape2D WorldShape() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { FindBody(); }
  void OnMoved() override;
  Ref<SceneObject> BodyRoot() const override;
  void Introduce(ContactListener& listener, ContactChange change) override;
  void FindBody();

  Vector2 offset;
  Ref<Body2D> body;

  // Kept by the space.
  Shape2D shape;
  int proxy = kNoProxy;
  bool isStale = false;
  bool hasNewBox = false;  ///< In the tree, since its neighbours were last looked up.
};

/// Stays round under uneven scale: it takes the larger of x and y.
class CircleCollider final : public Collider2D {
 public:
  static void Describe(TypeBuilder<CircleCollider>& type);

  float Radius() const { return radius; }
  void SetRadius(float newRadius) { Change(radius, newRadius); }

 private:
  Shape2D WorldShape() const override;

  float radius = 0.5f;
};

/// A box in the plane.
class RectCollider final : public Collider2D {
 public:
  static void Describe(TypeBuilder<RectCollider>& type);

  Vector2 Size() const { return size; }
  void SetSize(Vector2 newSize) { Change(size, newSize); }

 private:
  Shape2D WorldShape() const override;

  Vector2 size{1, 1};
};

/// One closed outline, concave or not, in either direction.
class PolygonCollider final : public Collider2D {
 public:
  static void Describe(TypeBuilder<PolygonCollider>& type);

  const std::vector<Vector2>& Points() const { return points; }
  void SetPoints(std::vector<Vector2> outline) { Change(points, std::move(outline)); }

 private:
  Shape2D WorldShape() const override { return OutlineInWorld(points); }

  std::vector<Vector2> points;
};

}  // namespace velkor
