#pragma once

#include "sea/entities/flotage/flotage.h"

namespace velkor {

class Monster;

/// A floating object of a camp, with an outer circle that the scripts can switch off.
class CampFlotage : public Flotage {
 public:
  static void Describe(TypeBuilder<CampFlotage>& builder);

  Ref<CircleCollider> bigCircleCollider2D;
};

/// A boat that drifts along the ocean current whose id is its `soleID`.
class CampInformation : public CampFlotage {
 public:
  static void Describe(TypeBuilder<CampInformation>& builder);

  void Init() override;

  using CampFlotage::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;

  using CampFlotage::Freeze;
  /// Halts or resumes it at once, whatever locks it holds.
  void Freeze(bool isFrozen);

  float speed = 2;
};

/// Part of a monster's model, which lists itself among the floating objects and takes the place of
/// the monster's alert ring.
class MonsterCargo : public CampFlotage {
 public:
  static void Describe(TypeBuilder<MonsterCargo>& builder);

  Ref<Monster> mon;

 private:
  void OnStart() override;
};

/// Cargo that reports the player's ship as a camp does.
class StrandedShip : public MonsterCargo {
 public:
  static void Describe(TypeBuilder<StrandedShip>& builder);

  using MonsterCargo::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;
};

/// Cargo that reports only the ship's leaving.
class MilitaryMateriel : public MonsterCargo {
 public:
  static void Describe(TypeBuilder<MilitaryMateriel>& builder);

  void Init() override {}

  using MonsterCargo::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip&, Collider2D&) override { return false; }
};

}  // namespace velkor
