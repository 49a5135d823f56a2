#pragma once

#include "sea/entities/collision_model.h"

namespace velkor {

class CircleCollider;
class ShipMove;

/// The kinds of floating object, which scripts get as the genre of its reports.
enum class SeaFloat {
  box,
  sunken,
  drowner,
  bottle,
  vortex,
  tornado,
  falseFloat,
  CampInformation,
  fish,
  swimRing,
  mew,
  dolphin,
  alga,
  barrel,
  fruit,
  MilitaryMateriel,
  StrandedShip,
  pvp = 100,
};

/// The base of the floating objects. It reports the player's ship entering its main circle, and
/// leaving any of its colliders. Its template gives the class, the kind and the colliders.
class Flotage : public CollisionModel {
 public:
  static void Describe(TypeBuilder<Flotage>& builder);

  /// Taken on the player by `HitFloatResult`. Only scripts release it.
  static constexpr int kCaptureLock = 99;

  SeaFloat Kind() const { return SeaFloat{type}; }
  void Init() override;

  using CollisionModel::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;
  void ShipExitTrigger(PlayerShip& other, Collider2D& collider) override;

  /// It vanishes at once.
  void Death(bool beKilled) override;
  /// Holds only a mover that it had when it started.
  void Freeze(bool isFrozen, int lockFreeze) override;

  /// Draws the ship down a spiral to the centre and then reports the contact, leaving the ship
  /// hidden and frozen and `collider` off.
  Routine HitFloatResult(Ref<PlayerShip> playerShip, Ref<Collider2D> collider);

  int type = 0;    ///< A `SeaFloat`, or a kind of the scripts' own.
  float size = 0;  ///< The radius that a random placing keeps clear, in world units.
  Ref<CircleCollider> circleCollider2D;  ///< The main circle; the object's own unless set.
  Ref<ShipMove> moveOnPath;
  bool randomAngle = true;  ///< It starts turned any way.

 protected:
  void OnStart() override;

  bool IsMainCircle(const Collider2D& collider) const;
  void FindMainCircle();
  /// Starts `HitFloatResult` if this is the main circle.
  void Capture(PlayerShip& ship, Collider2D& collider);
};

void Describe(TypeBuilder<SeaFloat>& type);

}  // namespace velkor
