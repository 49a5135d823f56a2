#pragma once

#include "sea/entities/flotage/flotage.h"

namespace velkor {

/// A floating object that goes off once, reporting each ship that it hits.
class SeaExplosive : public Flotage {
 public:
  static void Describe(TypeBuilder<SeaExplosive>& builder);

  std::string effectPath = "BattleMapFloat";
  std::string effectName = "Torpedo_bomb";

 protected:
  /// Only the player's ship, monsters and offline players are reported.
  void ReportBlast(const CollisionModel& ship) const;
  /// Has the map delete it.
  void Spend();
  void ShowExplosion() const;
};

/// A mine: it goes off under the first ship that touches it. For the player's ship the scripts show
/// the explosion.
class SeaBomb : public SeaExplosive {
 public:
  static void Describe(TypeBuilder<SeaBomb>& builder);

  using SeaExplosive::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;
  void SeaNpcEnterTrigger(SeaNpc& other, Collider2D& collider) override;
};

/// A keg whose fuse is lit when the player's ship leaves it. It hits every ship within its radius.
class SeaPowderKeg : public SeaExplosive {
 public:
  static void Describe(TypeBuilder<SeaPowderKeg>& builder);

  using SeaExplosive::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip&, Collider2D&) override { return false; }
  void ShipExitTrigger(PlayerShip& other, Collider2D& collider) override;

  float radius = 0.2f;     ///< The main circle's, if it has one.
  float delayTime = 3;     ///< The fuse, in seconds of engine time.
  bool startUp = false;    ///< The fuse is lit; a template may say so from the start.
  Ref<SceneObject> modle;  ///< Shown while it is.
  std::string soundName = "Bgm_Torpedo_bomb";

 private:
  void OnStart() override;
  void OnFrame() override;
  void LightFuse();
  void Explode();

  float bombTime = 0;
};

}  // namespace velkor
