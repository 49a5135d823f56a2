#pragma once

#include "sea/entities/flotage/flotage.h"

// The floating objects that differ only in what a contact with the player's ship does.

namespace velkor {

/// Only reports.
class DriftBottle : public Flotage {
 public:
  static void Describe(TypeBuilder<DriftBottle>& builder);

  using Flotage::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;
};

/// A place to work at: it halts the ship, on any collider.
class SeaWorksite : public Flotage {
 public:
  static void Describe(TypeBuilder<SeaWorksite>& builder);

  using Flotage::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;
};

class Shipwrecks : public SeaWorksite {
 public:
  static void Describe(TypeBuilder<Shipwrecks>& builder);
};

/// It has a child "site" below its centre, for the scripts to fish at.
class FishArea : public SeaWorksite {
 public:
  static void Describe(TypeBuilder<FishArea>& builder);

 private:
  void OnStart() override;
};

class FruitArea : public SeaWorksite {
 public:
  static void Describe(TypeBuilder<FruitArea>& builder);

  /// The scripts do the gathering themselves: these are for their buttons to name.
  void Fish() {}
  void Forgo() {}
  void FishCallBack() {}
};

/// Seaweed, which reports once more, on any collider.
class AgaArea : public SeaWorksite {
 public:
  static void Describe(TypeBuilder<AgaArea>& builder);

  using SeaWorksite::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;
};

/// Vanishes when touched.
class Drowner : public Flotage {
 public:
  static void Describe(TypeBuilder<Drowner>& builder);

  using Flotage::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;
};

/// Flies to the ship when touched, and vanishes there.
class FalseFlotage : public Flotage {
 public:
  static void Describe(TypeBuilder<FalseFlotage>& builder);

  using Flotage::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;
};

/// Reports on any collider. It stays just as it was made: no id, no turn, no hiding.
class Poseidon : public Flotage {
 public:
  static void Describe(TypeBuilder<Poseidon>& builder);

  using Flotage::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;

 private:
  void OnStart() override {}
};

/// Also reports that a task's place was reached.
class SeaTaskPoint : public Flotage {
 public:
  static void Describe(TypeBuilder<SeaTaskPoint>& builder);

  using Flotage::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;
};

/// A whirlpool: it captures the ship.
class Vortex : public Flotage {
 public:
  static void Describe(TypeBuilder<Vortex>& builder);

  using Flotage::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;
};

/// Captures the ship too, but does not count as a trigger that it is inside.
class Tornado : public Flotage {
 public:
  static void Describe(TypeBuilder<Tornado>& builder);

  using Flotage::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;
};

/// A marker for content, without behaviour. It does not float.
class SeachTreasure : public Component {
 public:
  static void Describe(TypeBuilder<SeachTreasure>& type);
};

}  // namespace velkor
