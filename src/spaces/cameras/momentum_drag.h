#pragma once

#include "spaces/cameras/space_camera.h"

namespace velkor {

/// A camera that moves against the finger, and glides on when that lets go. A subclass says which
/// drags count and what happens at the bounds.
class MomentumDrag : public SpaceCamera {
 public:
  static void Describe(TypeBuilder<MomentumDrag>& type);

  /// One step of a drag, in screen pixels.
  virtual void Drag(Vector2 delta);

  Vector2 scale{0.02f, 0};  ///< World units for a pixel.
  float momentumAmount = 35;
  bool smoothDragStart = true;  ///< Drops the first drag step of the component's life.

 protected:
  /// `momentumFactor` times `momentumAmount` is the gain of a step.
  explicit MomentumDrag(float momentumFactor) : momentumFactor(momentumFactor) {}

  /// A frame's decay of the momentum. True when that moved the camera.
  bool Glide(float deltaTime, bool isFree = true);
  /// Set, a momentum too weak to glide on decays only while a finger is down.
  bool keepsRestingMomentum = false;
  /// Snaps or eases the camera into the box. False when it was inside.
  bool Confine(const Bounds& box, bool immediate, Vector3 overstep = {});
  /// The box that limits x alone.
  static Bounds BetweenX(float min, float max);

 private:
  /// The world's offset for one along the screen's axes.
  virtual Vector3 InPlane(Vector2 offset) const { return Vector3(offset); }
  /// Holds the camera where a drag may take it. False when it was there.
  virtual bool ConstrainDrag() = 0;

  float momentumFactor;
  bool mDragStarted = false;
};

}  // namespace velkor
