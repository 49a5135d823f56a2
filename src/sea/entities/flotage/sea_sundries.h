#pragma once

#include "sea/entities/flotage/flotage.h"

namespace velkor {

class Animator;

/// A danger with a warning circle round it. It reports which of the two the ship entered, and plays
/// its animator's "death" when it is killed.
class SeaHazard : public Flotage {
 public:
  static void Describe(TypeBuilder<SeaHazard>& builder);

  using Flotage::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;
  void Death(bool beKilled) override;

  Ref<Animator> animator;
  Ref<CircleCollider> bigCircleCollider2D;

 protected:
  explicit SeaHazard(SeaTriggerCode code) : code(code) {}

 private:
  SeaTriggerCode code;
};

/// The ships of the player's fleet set it off too.
class TrapFlotage : public SeaHazard {
 public:
  static void Describe(TypeBuilder<TrapFlotage>& builder);

  TrapFlotage();
};

class SeaSundries : public SeaHazard {
 public:
  static void Describe(TypeBuilder<SeaSundries>& builder);

  enum class SundriesType { DriftIce = 1, GhostFire };

  SeaSundries();

  SundriesType sundriesType = SundriesType::DriftIce;
};

void Describe(TypeBuilder<SeaSundries::SundriesType>& type);

}  // namespace velkor
