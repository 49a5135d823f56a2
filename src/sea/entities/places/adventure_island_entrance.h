#pragma once

#include "sea/entities/collision_model.h"

namespace velkor {

/// The way to an adventure island. It goes to its `position` only when it starts.
class AdventureIslandEntrance : public CollisionModel {
 public:
  static void Describe(TypeBuilder<AdventureIslandEntrance>& type);

  using CollisionModel::Init;
  void Init(const std::string& id, const std::string& soleId, Vector3 pos, bool hideInStartGame);

  using CollisionModel::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;

 private:
  void OnStart() override;
};

}  // namespace velkor
