#pragma once

#include "platform/scene/component.h"

namespace velkor {

/// The panel that follows the player's ship, standing up toward the sea camera.
class PlayerShipInfo : public Component {
 public:
  static void Describe(TypeBuilder<PlayerShipInfo>& type);

  void SetData(Ref<SceneObject> followed) { ship = followed; }
  void SetStage(bool stage) { Owner().SetActive(stage); }

  Ref<SceneObject> ship;

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace velkor
