/*
 * Answers queries about the colliders that the two spaces hold. The 2-D questions go on to Space2D
 * with a normalized direction, while a 3-D ray is tested here against each collider in Space3D.
 * Pick runs over both spaces with one Picker, so that 2-D and 3-D colliders compete on the same
 * terms.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/physics/space_2d.h"
#include "platform/physics/space_3d.h"

namespace velkor {
namespace {

/// Colliders whose distances differ by less than this share of them count as equally near.
constexpr float kPickTolerance = 1e-4f;

/// The best collider to pick of those offered so far.
struct Picker {
  void Offer(Collider& collider) {
    if (!collider.isPickable || !mask.Contains(collider.Owner().Layer())) return;
    const std::optional<float> distance = collider.DistanceAlong(ray);
    if (!distance) return;

    // The squared diagonal of the world box, which is enough for comparing sizes.
    const float size = collider.WorldBounds().Size().SqrLength();
    // At distance 100 the margin is 0.01, so a collider at 100.005 ties with one at 100 and the
    // smaller wins. The first offer cannot tie, as the best distance is still infinite.
    const bool isTie = std::abs(*distance - bestDistance) <= *distance * kPickTolerance;
    if (isTie ? size >= bestSize : *distance > bestDistance) return;
    best = collider;
    bestDistance = *distance;
    bestSize = size;
  }

  Ray ray;
  LayerMask mask;
  Ref<Collider> best = nullptr;
  float bestDistance = kInfinity;
  float bestSize = kInfinity;
};

}  // namespace

std::vector<Ref<Collider2D>> Physics::OverlapCircle(Vector2 center, float radius, LayerMask mask) {
  return World::Get<Space2D>().Overlap(Shape2D::Circle(center, radius), mask);
}

std::vector<Hit2D> Physics::CastRay2D(Vector2 origin, Vector2 direction, float reach,
                                      LayerMask mask) {
  return World::Get<Space2D>().Cast(origin, direction.Normalized(), reach, mask);
}

std::vector<Hit2D> Physics::CastLine2D(Vector2 from, Vector2 to, LayerMask mask) {
  // From (0,0) to (3,4) the reach is 5, and CastRay2D shortens the direction to length 1, so
  // distances are in world units.
  return CastRay2D(from, to - from, Distance(from, to), mask);
}

std::vector<Hit3D> Physics::CastRay(const Ray& ray, float reach, LayerMask mask) {
  const Ray unit{ray.origin, ray.direction.Normalized()};
  std::vector<Hit3D> hits;
  for (Collider3D* collider : World::Get<Space3D>().colliders) {
    if (!mask.Contains(collider->Owner().Layer())) continue;
    const std::optional<float> distance = collider->DistanceAlong(unit);
    if (distance && *distance <= reach)
      hits.push_back({collider, unit.PointAt(*distance), *distance});
  }
  // Stable, so hits at equal distances keep the order of the space's list.
  std::ranges::stable_sort(hits, {}, &Hit3D::distance);
  return hits;
}

Ref<Collider> Physics::Pick(const Ray& ray, LayerMask mask) {
  Picker picker{ray, mask};
  // Offered first, so a 2-D collider keeps its place against a 3-D one that ties with it and has
  // the same size.
  for (Collider* collider : World::Get<Space2D>().Colliders())
    picker.Offer(*collider);
  for (Collider* collider : World::Get<Space3D>().colliders)
    picker.Offer(*collider);
  return picker.best;
}

}  // namespace velkor
