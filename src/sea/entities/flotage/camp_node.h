#pragma once

#include "sea/entities/flotage/flotage.h"

namespace velkor {

/// A camp's fixed post, with a name label that lives and dies with it.
class CampNode : public Flotage {
 public:
  static void Describe(TypeBuilder<CampNode>& builder);

  void Init() override;

  using Flotage::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;
  void Death(bool beKilled) override;

  float angle = 0;              ///< About z. It lasts only if `randomAngle` is off.
  Ref<Transform> campNodeInfo;  ///< The label.
};

}  // namespace velkor
