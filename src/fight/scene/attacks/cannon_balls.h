#pragma once

#include "fight/scene/attacks/fight_sc_attack.h"

namespace velkor {

class FightSCShip;

/// A cannon ball: it flies in an arc, and tells the ship when it lands on it or beside it.
class FightSCAttackBall : public FightSCAttack {
 public:
  static void Describe(TypeBuilder<FightSCAttackBall>& type);

  /// Fires it from where it is now.
  void SetData(const EffectItem& item, FightSCRole& source, FightSCShip& target, bool hits,
               float dieTime, float speed);
  using FightSCAttack::SetData;

  Ref<SceneObject> objMiss;  ///< Shown in place of `objHit` when it falls into the sea.

 private:
  void OnFrame() override;
  void OnInitEffect() override;
  void Die() override;

  Vector3 p1;  ///< From and to, in world space.
  Vector3 p2;
  bool isHit = false;
};

/// An older cannon ball that comes from no pool and flies for a second of engine time. It vanishes
/// when the fight stops.
class FightAttacker : public Component {
 public:
  static void Describe(TypeBuilder<FightAttacker>& type);

  /// The template `impact` is copied where it lands.
  void SetData(float hitTime, Vector3 position, FightSCShip& ship, bool hits,
               Ref<SceneObject> impact);

 private:
  void OnFrame() override;
  void Land();

  Vector3 p1;
  Vector3 p2;
  float startTime = 0;
  float dua = 1;  ///< The seconds of flight.
  Ref<FightSCShip> target;
  bool isHit = false;
  Ref<SceneObject> hitPrefab;
};

}  // namespace velkor
