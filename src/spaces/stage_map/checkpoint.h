#pragma once

#include <string>

#include "platform/core/vector.h"
#include "platform/physics/contact_listener.h"
#include "platform/scene/component.h"

namespace velkor::sea {

/// A stage on the stage map. The ship's model is hidden while it lies within `radius`.
class Checkpoint : public Component, public ContactListener {
 public:
  static void Describe(TypeBuilder<Checkpoint>& type);

  /// Puts a stage model at `psoDeviation` from `modePos`. None when it cannot be loaded.
  Ref<SceneObject> CreatMode(const std::string& path, const std::string& name,
                             Vector3 psoDeviation);

  std::string ID;
  Ref<Transform> modePos;  ///< Anchors the model, and is what the camera aims at.
  Ref<SceneObject> modeFbx;
  float radius = 0.2f;

  int index = 0;      ///< Among the checkpoints of the route.
  int pathIndex = 0;  ///< The last sample of the route's curve that is not past it.

 private:
  void OnStart() override;
  void OnContactEnter(Collider2D& other) override;
  void OnContactExit(Collider2D& other) override;
  void OnContactEnter3D(Collider3D& other) override;
};

}  // namespace velkor::sea
