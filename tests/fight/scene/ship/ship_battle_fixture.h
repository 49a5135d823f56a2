#pragma once

#include <string>

#include "fight/scene/ship/fight_sc_ship_deck.h"
#include "tests/fight/scene/fight_scene_fixture.h"

namespace velkor {

/// A ship battle that has just begun. The side "us" has the ship "deck", with the cannons "port" at
/// x = -8 and "starboard" at x = 5, and accident points at x = 1 and 3. The side "them" has the
/// ship "raider", at z = 69, with the cannon "bow".
class ShipBattleTest : public FightSceneTest {
 protected:
  ShipBattleTest();

  /// These deliver at once.
  void AddCannon(const std::string& roleId, const std::string& crew,
                 const std::string& side = "us");
  void Fault(const std::string& cannon, CannonEvent event, float seconds);
  void Accident(int index, ShipEvent event);
  void Rescue(int index, ShipEvent event);

  static std::string AnimationOf(const Component& figure);

  Ref<FightSCShipDeck> deck;
};

}  // namespace velkor
