#pragma once

#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

class Camera;

/// Keeps its object at an offset from another, in world space.
class FightUIFollowTarget : public Component {
 public:
  static void Describe(TypeBuilder<FightUIFollowTarget>& type);

  void Follow(Ref<SceneObject> newTarget, Vector3 newOffset);

 private:
  void OnFrame() override;

  Ref<SceneObject> target;
  Vector3 offset;
};

/// A base for components that follow something at an offset on the screen.
class IUIFollowTarget : public Component {
 public:
  static void Describe(TypeBuilder<IUIFollowTarget>& type);

  virtual void Follow(Ref<SceneObject> /*target*/, Vector2 /*offset*/) {}
};

/// Keeps its object where another is.
class UIFollowTarget : public Component {
 public:
  static void Describe(TypeBuilder<UIFollowTarget>& type);

  Ref<Transform> target;

 private:
  void OnFrame() override;
};

/// Keeps its object's forward axis pointing at a camera.
class UILookAtTarget : public Component {
 public:
  static void Describe(TypeBuilder<UILookAtTarget>& type);

  Ref<Camera> targetCamera;

 private:
  void OnFrame() override;
};

}  // namespace velkor
