#pragma once

#include "sea/entities/ships/sea_npc.h"

namespace velkor {

class ViceFleet;

/// A trade ship that sails its path to and fro with its escorts, which share whatever befalls it.
class TradePlayer : public SeaNpc {
 public:
  static void Describe(TypeBuilder<TradePlayer>& type);

  NpcType Kind() const override { return NpcType::TradePlayer; }
  void Init() override;

  using SeaNpc::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;

  /// Halts the player and the convoy, and reports the encounter.
  void Fright(PlayerShip& ship);
  /// The same, unless the convoy is friendly.
  void MeetOther(PlayerShip& ship);

  void Stop() override;
  void Resume() override;
  void Freeze(bool isFrozen, int lockFreeze) override;
  void Reset() override;
  /// The convoy vanishes at once, killed or not.
  void Death(bool beKilled) override;

  std::vector<std::string> viceFleet;        ///< The escorts' models.
  std::vector<Ref<ViceFleet>> allViceFleet;  ///< Made when the ship starts.
  Ref<SceneObject> tradeSign;

 private:
  void OnStart() override;
  void OnFrame() override;
  void AddEscort(const std::string& model);
  template <class Order>
  void TellEscorts(Order order);
};

/// An escort of a trade ship. It sails the same path, a little behind.
class ViceFleet : public CollisionModel {
 public:
  static void Describe(TypeBuilder<ViceFleet>& type);

  void Init() override;

  using CollisionModel::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;

  void Stop() { moveOnPath->Halt(); }
  void Resume() { moveOnPath->Resume(); }
  /// It sets out by itself when it starts.
  void Move() {}
  void Freeze(bool isFrozen, int lockFreeze) override;
  void Reset() override { Freeze(stage, 0); }
  void Death(bool beKilled) override;

  Ref<TradePlayer> tradePlayer;
  int index = 0;  ///< Its place in the convoy.
  std::vector<Vector3> paths;
  float speed = 0;
  float rate = 0.8f;  ///< How far behind the path's first point it starts, whatever its place.
  Ref<ShipMove> moveOnPath;
  Ref<SceneObject> tradeSign;

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace velkor
