/*
 * Gives dragged cameras their movement, momentum and limits. Drag shifts the camera and gathers
 * momentum, Glide spends it once the finger is up, and Confine brings the camera back into a box.
 * Subclasses supply the plane and the drag's limits through InPlane and ConstrainDrag.
 */
#include "spaces/cameras/momentum_drag.h"

#include "platform/core/math.h"
#include "platform/core/type_builder.h"
#include "platform/scene/transform.h"

namespace velkor {

void MomentumDrag::Describe(TypeBuilder<MomentumDrag>& type) {
  type.Base<SpaceCamera>()
      .Field<&MomentumDrag::scale>("scale", Stored)
      .Field<&MomentumDrag::momentumAmount>("momentumAmount", Stored)
      .Field<&MomentumDrag::smoothDragStart>("smoothDragStart", Stored);
}

void MomentumDrag::Drag(Vector2 delta) {
  // With a smooth start the first delta is swallowed; the exchange sets the flag in passing, so
  // the next one gets through.
  if (smoothDragStart && !std::exchange(mDragStarted, true)) return;

  // Negated, because the camera must move against the finger for the scene to follow it.
  const Vector3 offset = InPlane(Scale(-delta, scale));
  Transform& eye = MovedCamera().GetTransform();
  eye.SetPosition(eye.Position() + offset);
  mMomentum.Gather(offset, momentumAmount * momentumFactor);
  // Momentum gathered against a limit would otherwise carry the camera on after release.
  if (ConstrainDrag()) mMomentum.Stop();
}

bool MomentumDrag::Glide(float deltaTime, bool isFree) {
  const bool glides = isFree && !beginDrag && mMomentum.IsGliding();
  if (!glides && !beginDrag && keepsRestingMomentum) return false;
  // Spent during a drag or while gliding is barred too, with the way thrown away, unless
  // keepsRestingMomentum returned above.
  const Vector3 way = mMomentum.Spend(deltaTime);
  if (!glides) return false;

  Transform& eye = MovedCamera().GetTransform();
  eye.SetPosition(eye.Position() + way);
  return true;
}

bool MomentumDrag::Confine(const Bounds& box, bool immediate, Vector3 overstep) {
  Transform& eye = MovedCamera().GetTransform();
  const std::optional<Vector3> place = PlaceWithin(eye.Position(), box, overstep);
  // No place means that the camera was already inside.
  if (!place) return false;

  if (immediate) {
    eye.SetPosition(*place);
  } else {
    ReturnTo(*place);
  }
  return true;
}

Bounds MomentumDrag::BetweenX(float min, float max) {
  // Infinite limits leave y and z free.
  return {{min, -kInfinity, -kInfinity}, {max, kInfinity, kInfinity}};
}

}  // namespace velkor
