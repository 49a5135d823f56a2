/*
 * Checks a duel front that turns the player's actions into messages for a callback and hands on
 * reports put into it. The fixture supplies the room's clock and records the messages, so a test
 * acts and then compares what was sent or read.
 */
#include "fight/engine/duel/fight_pvp_composite.h"

#include "platform/core/text.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

using Sent = std::pair<DuelAction, std::string>;  ///< The fields joined by "|".

class FightPvpCompositeTest : public WorldTest {
 protected:
  // Declared with sent ahead of duel, so both exist before duel receives callbacks that use them.
  float roomClock = 0;
  std::vector<Sent> sent;
  FightPvpComposite duel{[this] { return roomClock; },
                         [this](DuelAction action, const std::vector<std::string>& fields) {
                           sent.emplace_back(action, Join(fields, "|"));
                         }};
};

TEST_F(FightPvpCompositeTest, EachActionIsOneMessageWithThePlayerFirst) {
  duel.StartFight();
  // With no main player set, the first field goes out empty.
  EXPECT_THAT(sent, testing::ElementsAre(Sent{DuelAction::StartFight, "|0"}));

  duel.mainPlayerId = "p7";
  const std::vector<std::pair<std::function<void()>, Sent>> cases = {
      {[&] { duel.StartFight(); }, {DuelAction::StartFight, "p7|0"}},
      {[&] { duel.UseCard("ram"); }, {DuelAction::UseCard, "p7|ram"}},
      {[&] { duel.TouchDownDisaster("fire", 1); }, {DuelAction::TouchDownDisaster, "p7|fire|1"}},
      {[&] { duel.TouchUpDisaster("fire", 1); }, {DuelAction::TouchUpDisaster, "p7|fire|1"}},
      {[&] { duel.WeaponBallClick(3); }, {DuelAction::WeaponBallClick, "p7|3|0"}},
      {[&] { duel.WeaponRepairClick(2); }, {DuelAction::WeaponRepairClick, "p7|2"}},
      {[&] { duel.DisasterRelief("sailor", 4); }, {DuelAction::DisasterRelief, "p7|sailor|4"}},
  };
  for (const auto& [act, message] : cases) {
    sent.clear();
    act();
    EXPECT_THAT(sent, testing::ElementsAre(message));
  }
}

TEST_F(FightPvpCompositeTest, ItKeepsTheRoomsTimeAndHandsOutQueuedReportsOnce) {
  duel.SetServerTime(30);
  // The server time marks the duel's start on the room's clock, so 42 - 30 is left.
  roomClock = 42;
  EXPECT_EQ(duel.GetTime(), 12);

  const auto report = std::make_shared<FightReport>();
  duel.AddReport(report);
  // A report in text form, with its code first, doesn't come out of GetReport.
  duel.AddReport(std::vector<std::string>{"107", "p7"});
  FightReports reports;
  duel.GetReport(1, reports);
  // Reads into the same list, where a report handed out twice would show.
  duel.GetReport(1, reports);
  EXPECT_EQ(reports, FightReports{report});

  EXPECT_THAT([&] { duel.AddReport(std::vector<std::string>{}); }, Fails("no code"));
  EXPECT_THAT([&] { duel.AddReport(std::vector<std::string>{"x"}); }, Fails("no code"));
}

}  // namespace
}  // namespace velkor
