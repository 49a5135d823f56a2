/*
 * Describes the physics types to the type system: their bases, what is stored, and what scripts
 * may use. The small free functions stand between scripts and Physics and fill in arguments that
 * were left out. RegisterPhysicsTypes hands the types to the registry, so a new component needs
 * both a Describe and an entry there.
 */
#include "platform/core/type_builder.h"
#include "platform/core/type_registry.h"
#include "platform/physics/contact_events.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh.h"

namespace velkor {
namespace {

// Scripts may leave out the reach and the layers.

using Mask = std::optional<LayerMask>;

// Default arguments are not part of a function's type, so a pointer to the Physics method would
// demand all of them. The optional parameter takes over that role, and an empty one becomes the
// same default mask.
auto OverlapCircle(Vector2 center, float radius, Mask mask) {
  return Physics::OverlapCircle(center, radius, mask.value_or(LayerMask()));
}

// Without a reach the ray is unlimited, as with the default in Physics.
auto CastRay2D(Vector2 origin, Vector2 direction, std::optional<float> reach, Mask mask) {
  return Physics::CastRay2D(origin, direction, reach.value_or(kInfinity),
                            mask.value_or(LayerMask()));
}

auto CastLine2D(Vector2 from, Vector2 to, Mask mask) {
  return Physics::CastLine2D(from, to, mask.value_or(LayerMask()));
}

auto CastRay(Ray ray, std::optional<float> reach, Mask mask) {
  return Physics::CastRay(ray, reach.value_or(kInfinity), mask.value_or(LayerMask()));
}

// Serves both hit types, which share their member names and differ in the types behind them. The
// extra template keyword is needed because the builder's type depends on Hit.
template <class Hit>
void DescribeHit(TypeBuilder<Hit>& type) {
  type.template Field<&Hit::collider>("collider", Scripted)
      .template Field<&Hit::point>("point", Scripted)
      .template Field<&Hit::distance>("distance", Scripted);
}

}  // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
  // The bounds have a getter only and are not stored, since they are worked out on request. The
  // getter is virtual, so the concrete collider answers.
  type.Base<Component>()
      .Field<&Collider::isTrigger>("isTrigger", Stored | Scripted)
      .Field<&Collider::isPickable>("isPickable", Stored | Scripted)
      .Property<&Collider::WorldBounds>("bounds", Scripted);
}

void Body2D::Describe(TypeBuilder<Body2D>& type) {
  type.Base<Component>();
}

void Collider2D::Describe(TypeBuilder<Collider2D>& type) {
  using T = Collider2D;
  // A property rather than a field: the setter goes through Change, which calls OnMoved, so a new
  // value does not slip in unnoticed. The same holds for the radius, size and points of the shapes
  // below.
  type.Base<Collider>().Property<&T::Offset, &T::SetOffset>("offset", Stored | Scripted);
}

void CircleCollider::Describe(TypeBuilder<CircleCollider>& type) {
  using T = CircleCollider;
  type.Base<Collider2D>().Property<&T::Radius, &T::SetRadius>("radius", Stored | Scripted);
}

void RectCollider::Describe(TypeBuilder<RectCollider>& type) {
  using T = RectCollider;
  type.Base<Collider2D>().Property<&T::Size, &T::SetSize>("size", Stored | Scripted);
}

void PolygonCollider::Describe(TypeBuilder<PolygonCollider>& type) {
  using T = PolygonCollider;
  type.Base<Collider2D>().Property<&T::Points, &T::SetPoints>("points", Stored | Scripted);
}

void Collider3D::Describe(TypeBuilder<Collider3D>& type) {
  type.Base<Collider>();
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
  // Plain fields will do here, because LocalBounds reads the center and size afresh on each call.
  type.Base<Collider3D>()
      .Field<&BoxCollider::center>("center", Stored | Scripted)
      .Field<&BoxCollider::size>("size", Stored | Scripted);
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
  type.Base<Collider3D>().Field<&MeshCollider::mesh>("mesh", Stored | Scripted);
}

void ContactEvents::Describe(TypeBuilder<ContactEvents>& type) {
  // Offered to scripts but not stored with the component.
  type.Base<Component>()
      .Field<&ContactEvents::onEnter>("onEnter", Scripted)
      .Field<&ContactEvents::onStay>("onStay", Scripted)
      .Field<&ContactEvents::onExit>("onExit", Scripted);
}

void Hit2D::Describe(TypeBuilder<Hit2D>& type) {
  DescribeHit(type);
}

void Hit3D::Describe(TypeBuilder<Hit3D>& type) {
  DescribeHit(type);
}

void Physics::Describe(TypeBuilder<Physics>& type) {
  // The qualifier is needed: inside this method the bare name would find the member of Physics
  // instead of the wrapper above. The names in braces follow the order of the wrapper's
  // parameters.
  type.Method<&velkor::OverlapCircle>("OverlapCircle", Scripted, {"center", "radius", "mask"})
      .Method<&velkor::CastRay2D>("CastRay2D", Scripted, {"origin", "direction", "reach", "mask"})
      .Method<&velkor::CastLine2D>("CastLine2D", Scripted, {"from", "to", "mask"})
      .Method<&velkor::CastRay>("CastRay", Scripted, {"ray", "reach", "mask"});
}

void RegisterPhysicsTypes(TypeRegistry& registry) {
  // Collider2D and Collider3D are abstract and not listed; the concrete types name them as their
  // bases.
  registry.Add<Body2D, CircleCollider, RectCollider, PolygonCollider, BoxCollider, MeshCollider,
               ContactEvents, Hit2D, Hit3D, Physics>();
}

}  // namespace velkor
