#pragma once

#include "sea/entities/collision_model.h"

namespace velkor {

class CircleCollider;

/// A harbour with a name label and an anchor. It reports which of its two circles the ship entered.
class Harbour : public CollisionModel {
 public:
  static void Describe(TypeBuilder<Harbour>& type);

  void Init() override;

  using CollisionModel::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;

  Ref<CircleCollider> smallCircle;
  Ref<CircleCollider> bigCircle;
  float smallCircleSize = 2;  ///< The radius that `Init` gives the small circle.
  float angle = 0;            ///< About z.
  Vector3 namePosition;
  Ref<Transform> harbourInfo;  ///< The label.

 private:
  void OnStart() override;
};

}  // namespace velkor
