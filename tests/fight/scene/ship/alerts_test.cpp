/*
 * Checks the alerts that a cannon's fault or an accident on deck puts on the screen, and the
 * commands that the player's presses send through them. The fixture raises the faults, accidents
 * and rescues, and the puppet host notes the commands. The last test attaches the blink to an
 * image of its own and needs no report.
 */
#include "fight/scene/ship/alerts/ui_danger_show.h"
#include "fight/scene/ship/alerts/ui_fight_danger.h"
#include "fight/scene/ship/alerts/ui_fight_ship_event.h"
#include "platform/canvas/image.h"
#include "tests/fight/scene/ship/ship_battle_fixture.h"
#include "ui/mesh_effects/ui_gradient.h"

namespace velkor {
namespace {

using Alerts = ShipBattleTest;
using testing::ElementsAre;

TEST_F(Alerts, TheTimingTestAllowsSevenDegreesEitherWay) {
  StartLua();  // It brings the sound module.
  Fault("port", CannonEvent::CannonBroken, 16);
  UIFightDanger& alert = *SceneObject::FindFirst<UIFightDanger>();
  // Mark and needle 6.5 degrees apart still succeed and 8 apart fail. The pair -3 and 2 lies
  // across zero: as 357 and 2 they would seem 355 apart, though the gap is 5.
  const std::tuple<float, float, bool> cases[] = {
      {-3, 2, true}, {3, -3, true}, {10, 16.5, true}, {10, 18, false}, {-4, 4, false}};
  for (const auto& [mark, needle, succeeds] : cases) {
    host->commands.clear();
    alert.OnPointerDown({});
    EXPECT_TRUE(alert.objZone->IsActive());
    // No frame is stepped between press and release, so the needle can't move off the angle set
    // here.
    alert.tfArea->SetLocalEulerAngles({0, 0, mark});
    alert.tfFinger->SetLocalEulerAngles({0, 0, needle});
    alert.OnPointerUp({});
    EXPECT_FALSE(alert.objZone->IsActive());
    // The bool serves as the vector's length: one command on success, none on failure.
    EXPECT_EQ(host->commands, std::vector<std::string>(succeeds, "clear port 2")) << needle;
  }
}

TEST_F(Alerts, ACannonsAlertCountsDownOnTheFightClockOrEndsWithItsFault) {
  // Frozen so that both faults end at exactly 32. At 26, 6 of 12 seconds are left and the fill is
  // exactly 0.5, however many frames pass.
  host->isPaused = true;
  host->time = 20;
  Fault("port", CannonEvent::CannonBall, 12);
  Fault("starboard", CannonEvent::CannonBall, 12);
  const std::vector<Ref<UIFightDanger>> alerts = SceneObject::FindAll<UIFightDanger>();

  host->time = 26;
  Raise<FightReportCannonEventDone>("starboard");
  // A report from the other side with the same cannon name must leave the player's alert alone.
  Raise<FightReportCannonEventDone>("port", "them");
  StepSeconds(1);
  EXPECT_EQ(alerts[0]->img->FillAmount(), 0.5);
  EXPECT_FALSE(alerts[1]);

  host->time = 32.01f;
  Step();
  EXPECT_FALSE(alerts[0]);
}

TEST_F(Alerts, ADeckAlertAsksForARescueUntilOneStartsAndThenShowsIt) {
  Accident(1, ShipEvent::Leak);
  const Ref<UIFightShipEvent> alert = SceneObject::FindFirst<UIFightShipEvent>();
  alert->OnPointerUp({});
  // A rescue at another place doesn't answer this alert, so the next tap still asks.
  Rescue(0, ShipEvent::Leak);
  alert->OnPointerUp({});
  Rescue(1, ShipEvent::Leak);
  alert->OnPointerUp({});
  EXPECT_THAT(host->commands, ElementsAre("rescue deck 1", "rescue deck 1"));
  EXPECT_TRUE(alert->objStep2->IsActive() && !alert->objStep1->IsActive());
  EXPECT_FALSE(alert->img->Owner().IsActive()) << "while the sailor is on its way";

  // The rescue ends after 9 seconds. A ring that is half full at 6.5 covers the last 5, which
  // leaves about 4 for the way there.
  StepSeconds(6.5);
  EXPECT_TRUE(alert->img->Owner().IsActive());
  EXPECT_NEAR(alert->img->FillAmount(), 0.5, 0.02);
  StepSeconds(2.5);
  EXPECT_FALSE(alert);
}

TEST_F(Alerts, TheBlinkReachesHalfOpacityAtOneEndOfAGradient) {
  const Ref<SceneObject> halo = Spawn(R"({"RectTransform": {}, "Image": {}})");
  const Ref<UIGradient> gradient = halo->AddComponent<UIGradient>();
  UIDangerShow& blink = *halo->AddComponent<UIDangerShow>();
  blink.arrUI2 = {gradient};
  blink.time = kPi;

  // With this time the blink peaks at 0.5 seconds, at half of 255, and is at 0 by 1.5. The top
  // colour keeps its full opacity.
  StepSeconds(0.5);
  EXPECT_NEAR(gradient->bottomColor.a, 127, 1);
  StepSeconds(1);
  EXPECT_EQ(gradient->bottomColor.a, 0);
  EXPECT_EQ(gradient->topColor.a, 255);
}

}  // namespace
}  // namespace velkor
