#pragma once

#include "platform/physics/contact_listener.h"
#include "sea/entities/ships/sea_npc.h"

namespace velkor {

/// Stands for a player who is not online. It sails its path to and fro, and unless it is friendly
/// it gives chase by itself when the player comes near.
class OffLinePlayer : public SeaNpc, public ContactListener {
 public:
  static void Describe(TypeBuilder<OffLinePlayer>& type);

  NpcType Kind() const override { return NpcType::OffLinePlayer; }
  void Init() override;

  using SeaNpc::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;
  /// Killed, it sinks; otherwise it vanishes. Both are reported.
  void Death(bool beKilled) override;

 private:
  void OnFixedStep() override;
  void OnContactEnter(Collider2D& other) override { Touch(other); }
};

}  // namespace velkor
