#pragma once

#include "sea/entities/collision_model.h"

namespace velkor {

/// An island. Touching it ends a ride on a current, and is not reported.
class IsLand : public CollisionModel {
 public:
  static void Describe(TypeBuilder<IsLand>& type);

  void Init() override;

  using CollisionModel::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;

  Vector3 size = kOne;  ///< Its local scale.
  Vector3 angles;
  Vector3 nameSite;  ///< Where its name stands, from its position.
};

}  // namespace velkor
