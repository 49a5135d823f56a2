#pragma once

#include "sea/entities/collision_model.h"

namespace velkor {

/// One side of the sea. It reports the player's ship coming in with its side as the genre, and
/// going out with minus that when the ship has crossed, or that plus 4 when it has turned back.
class Edge : public CollisionModel {
 public:
  enum Side { None, Top, Bottom, Left, Right };

  static void Describe(TypeBuilder<Edge>& type);

  using CollisionModel::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;
  void ShipExitTrigger(PlayerShip& other, Collider2D& collider) override;

  int type = None;  ///< A `Side`.
  float size = 1;   ///< How far beyond it a ship has crossed: its collider's height.

 private:
  void OnStart() override;
  bool IsBeyond(Vector3 ship) const;
};

}  // namespace velkor
