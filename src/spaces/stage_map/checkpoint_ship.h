#pragma once

#include "platform/scene/component.h"

namespace velkor {

class ShipModel;

/// Holds the model of the stage map's ship. It takes over the model's circle, so that the ship
/// still makes contact while the model is hidden.
class CheckpointShip : public Component {
 public:
  static void Describe(TypeBuilder<CheckpointShip>& type);

  void SetModelActive(bool stage);

  Ref<ShipModel> model;

 private:
  void OnStart() override;
};

}  // namespace velkor
