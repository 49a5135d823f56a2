#pragma once

#include "sea/entities/flotage/flotage.h"

namespace velkor {

/// The determinant of the 3 x 3 matrix with these columns.
struct Determinant {
  Determinant(Vector3 a, Vector3 b, Vector3 c)
      : column0(a), column1(b), column2(c), value(Dot(a, Cross(b, c))) {}

  Vector3 column0;
  Vector3 column1;
  Vector3 column2;
  float value;
};

/// A treasure. When it is deleted it flies to the player's ship in an arc.
class TreasureTrove : public Flotage {
 public:
  static void Describe(TypeBuilder<TreasureTrove>& builder);

  using Flotage::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;
  void Death(bool beKilled) override;

  float speed = 3;  ///< Of the flight, in world units a second; once it flies, 1 / `flightTime`.

 private:
  void OnFrame() override;

  Vector3 start;
  Vector3 middle;
  float flightTime = 0;  ///< Seconds, fixed at take-off.
  float deathTime = 0;   ///< The share of the flight that is over.
};

}  // namespace velkor
