#pragma once

#include "sea/entities/ships/player_ship.h"
#include "sea/map/battle_map.h"
#include "tests/support/frame_fixture.h"

namespace velkor {

/// A bare sea of 20 x 12 units with the player's ship at the origin, ready to sail. Ship models
/// have a radius of 0.25 and alert rings one of 1. Link `sea_test_support`.
class SeaTest : public FrameTest {
 protected:
  using Reports = std::vector<std::string>;

  /// The one model of "ShipModel".
  static constexpr const char* kModel = "boat";

  SeaTest();

  /// Land of this size, which the grid knows of at once.
  void AddLand(Vector3 centre, Vector2 size);
  /// A floating object with the id "f" and this `soleID`, from the text of a template.
  Ref<Flotage> AddFloating(const std::string& soleID, Vector3 position, const std::string& json);
  /// Puts the player's ship there, and lets the contacts happen.
  void JumpTo(Vector3 position);
  /// The reports since the last call, each as "code key value genre", but for the constant code 6.
  Reports TakeReports();

  Ref<BattleMap> map;
  Ref<PlayerShip> player;
  /// Runs inside each report, as a script's answer would.
  std::function<void(SeaTriggerCode)> answer;

 private:
  void InstallContent();
  void SizeSea();

  Reports reports;
};

}  // namespace velkor
