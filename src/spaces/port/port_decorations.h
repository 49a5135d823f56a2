#pragma once

#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

class Camera;

/// Turns a flat figure to face the camera, once, as it starts.
class PortNpcTowardCamera : public Component {
 public:
  static void Describe(TypeBuilder<PortNpcTowardCamera>& type);

  void SetCamera(Ref<Camera> camera) { selectCamera = camera; }

  Ref<Camera> selectCamera;

 private:
  void OnStart() override;
};

/// A figure that dozes, and now and then does some work. Content gives its first animation.
class portBillboard : public Component {
 public:
  static void Describe(TypeBuilder<portBillboard>& type);

 private:
  void OnStart() override;
};

/// Marks the camera through which a `PortUIFollowTarget` looks.
class PortInstance : public Component {
 public:
  static void Describe(TypeBuilder<PortInstance>& type);

  /// Static, but a Ref: it goes empty with its object, and so with the world.
  static inline Ref<SceneObject> instance;

 private:
  void OnWake() override { instance = Owner(); }
  void OnDestroy() override;
};

/// Keeps an interface element over the world's origin, on a screen of the reference size of the
/// object "Canvas".
class PortUIFollowTarget : public Component {
 public:
  static void Describe(TypeBuilder<PortUIFollowTarget>& type);

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<Camera> _target;
  Vector2 _offset;
};

}  // namespace velkor
