#pragma once

#include <string>

#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

/// The opening shot of a fight: two ships, moved by the animators of their parents. It owns the
/// time scale for as long as it lives, so that a finger on the screen fast-forwards.
class Fight3DOpen : public Component {
 public:
  static void Describe(TypeBuilder<Fight3DOpen>& type);

  /// Shows the template `name` of the bundle `moudle`, and plays its parent's state `animator`. If
  /// it is a skeleton, it loops `skeletonAnimation` in the skin with the index `star`.
  void InitNearShip(const std::string& moudle, const std::string& name, int star,
                    Vector3 localPosition, const std::string& skeletonAnimation,
                    const std::string& animator);
  void InitFarShip(const std::string& moudle, const std::string& name, int star,
                   Vector3 localPosition, const std::string& skeletonAnimation,
                   const std::string& animator);

  /// Runs once a frame, and again whenever a script calls it.
  void Update();

  Ref<SceneObject> objShipNear;
  Ref<SceneObject> objShipFar;

 private:
  void OnFrame() override { Update(); }
  void OnDestroy() override;
};

}  // namespace velkor
