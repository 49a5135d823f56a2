#pragma once

#include <string>
#include <vector>

#include "fight/scene/fight_3d.h"
#include "fight/scene/ship/fight_sc_ship_deck.h"
#include "platform/scene/time.h"
#include "tests/support/frame_fixture.h"

namespace velkor {

/// Stands in for the rules: its clock runs with the frames, and it notes the player's commands.
class PuppetHost : public FightCompositeBehaviour {
 public:
  static void Describe(TypeBuilder<PuppetHost>& type);

  float GetTime() const override { return time; }
  void EventCannonClear(const std::string& roleId, CannonEvent event) override;
  void EventShipClear(const std::string& roleId, int index) override;
  void Queue(std::shared_ptr<FightReport> report) { listReport.push_back(std::move(report)); }

  float time = 0;
  bool isPaused = false;
  std::vector<std::string> commands;

 private:
  void OnFixedStep() override { time += isPaused ? 0 : Time::kFixedStep; }
};

/// A ship battle that has just begun. The side "us" has the ship "deck", with the cannons "port" at
/// x = -8 and "starboard" at x = 5, and accident points at x = 1 and 3. The side "them" has the
/// ship "raider", at z = 69, with the cannon "bow".
class ShipBattleTest : public FrameTest {
 protected:
  ShipBattleTest();

  /// A report that goes out with the next frame; fill in its further fields at once.
  template <class Report>
  Report& Raise(const std::string& roleId, const std::string& side = "us") {
    const auto report = MakeReport<Report>(side, host->time);
    report->roleId = roleId;
    host->Queue(report);
    return *report;
  }
  /// Until the reports raised so far have been shown.
  void Deliver() { Step(2); }

  /// These deliver at once.
  void AddCannon(const std::string& roleId, const std::string& crew,
                 const std::string& side = "us");
  void Fault(const std::string& cannon, CannonEvent event, float seconds);
  void Accident(int index, ShipEvent event);
  void Rescue(int index, ShipEvent event);

  static int Count(const std::string& objectName);
  static std::string AnimationOf(const Component& figure);

  Ref<Fight3D> fight;
  Ref<PuppetHost> host;
  Ref<FightSCShipDeck> deck;
};

}  // namespace velkor
