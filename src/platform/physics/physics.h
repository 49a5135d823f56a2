#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider_2d.h"
#include "platform/physics/collider_3d.h"
#include "platform/scene/layers.h"

namespace velkor {

class TypeRegistry;

struct Hit2D {
  static void Describe(TypeBuilder<Hit2D>& type);

  Ref<Collider2D> collider;
  Vector2 point;
  float distance = 0;
};

struct Hit3D {
  static void Describe(TypeBuilder<Hit3D>& type);

  Ref<Collider3D> collider;
  Vector3 point;
  float distance = 0;
};

/// Questions about the running colliders, triggers included, as they are at this very moment. Lists
/// of hits have one entry for each collider, the nearest first.
class Physics {
 public:
  static void Describe(TypeBuilder<Physics>& type);

  /// In the order in which they were switched on.
  static std::vector<Ref<Collider2D>> OverlapCircle(Vector2 center, float radius,
                                                    LayerMask mask = {});

  /// A collider around the origin is hit there; with a zero direction only those are.
  static std::vector<Hit2D> CastRay2D(Vector2 origin, Vector2 direction, float reach = kInfinity,
                                      LayerMask mask = {});
  static std::vector<Hit2D> CastLine2D(Vector2 from, Vector2 to, LayerMask mask = {});

  /// Passes out of a box around its origin without hitting it.
  static std::vector<Hit3D> CastRay(const Ray& ray, float reach = kInfinity, LayerMask mask = {});

  /// The nearest pickable collider of either kind on a ray. Among equally near ones the smallest
  /// wins, so that a ship is picked rather than the sea or the zone it lies in.
  static Ref<Collider> Pick(const Ray& ray, LayerMask mask = {});
};

void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace velkor
