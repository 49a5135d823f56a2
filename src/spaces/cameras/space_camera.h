#pragma once

#include "frame/utils/momentum.h"
#include "platform/gesture/gestures.h"
#include "platform/render/camera.h"

namespace velkor {

/// The base of the cameras that the player drags about a space. It hears drags while it is enabled.
class SpaceCamera : public Component {
 public:
  static void Describe(TypeBuilder<SpaceCamera>& type);

  /// One step of a glide: lets `velocity` decay, and gives the way that it covers meanwhile.
  static Vector3 SpringDampen(Vector3& velocity, float strength, float deltaTime);

  virtual void OnDragStart(const Gesture& gesture) = 0;
  virtual void OnDrag(const Gesture& gesture) = 0;
  virtual void OnDragEnd(const Gesture& gesture) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Makes this the camera that is moved, and lets gestures pick through it.
  void TakeCamera(Camera& camera);
  Camera& MovedCamera() const { return *mainCamera; }
  /// Eases the camera to `place`, which ends the glide.
  void ReturnTo(Vector3 place);

  bool beginDrag = false;  ///< From an accepted drag's start to its end.
  Momentum mMomentum;

 private:
  Ref<Camera> mainCamera;
};

}  // namespace velkor
