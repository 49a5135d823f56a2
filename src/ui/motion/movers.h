#pragma once

#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

/// Turns its object about z by the same angle in every frame, whatever the frame rate.
class RotationComponent : public Component {
 public:
  static void Describe(TypeBuilder<RotationComponent>& type);

  float speed = 0;  ///< Degrees a frame.

 private:
  void OnFrame() override;
};

/// Turns its object about z at a steady rate.
class LoadingImage : public Component {
 public:
  static void Describe(TypeBuilder<LoadingImage>& type);

  float speed = 0;  ///< Degrees a second.

 private:
  void OnFixedStep() override;
};

/// A tip that flies off as soon as it starts, and is destroyed on arrival.
class FlyTips : public Component {
 public:
  static void Describe(TypeBuilder<FlyTips>& type);

  void TweenCompleteHandler() { Destroy(Owner()); }

  float flyTime = 0;  ///< Seconds.
  Vector3 flyHeight;  ///< The whole way: canvas units for a rectangle, else world units.

 private:
  void OnStart() override;
};

}  // namespace velkor
