/*
 * Follows the sailors who answer faults and accidents on the player's deck, by checking their
 * place and animation at chosen seconds. Most are sent by the reports that the fixture raises; the
 * doctor and the shell carrier are hired by hand and called directly. Sailors are looked up as the
 * first one in the scene, so a test must see one gone before it calls for the next.
 */
#include "fight/scene/ship/sailors/fight_sailor_doctor.h"
#include "fight/scene/ship/sailors/fight_sailor_jobs.h"
#include "fight/scene/ship/sailors/fight_sailor_special_ball.h"
#include "frame/load/load_tools.h"
#include "platform/gesture/gestures.h"
#include "platform/scene/transform.h"
#include "tests/fight/scene/ship/ship_battle_fixture.h"

namespace velkor {
namespace {

/// Where a sailor is, and what it does, so many seconds after the sighting before.
struct Sighting {
  // Counted from the previous sighting: 6 and then 9 means the 6th and the 15th second.
  float after;
  float x;
  const char* animation;
};

class Sailors : public ShipBattleTest {
 protected:
  static Ref<FightSailorBase> Sailor() { return SceneObject::FindFirst<FightSailorBase>(); }

  template <class Kind>
  Kind& Hire() {
    return *LoadTools::LoadGameObject("RoleNpc", "NPC_30011", deck->Owner())->AddComponent<Kind>();
  }

  void ExpectSightings(std::initializer_list<Sighting> sightings) {
    for (const auto& [after, x, animation] : sightings) {
      StepSeconds(after);
      // ASSERT leaves just this helper, not the test, but it keeps a missing sailor from being
      // used below.
      ASSERT_TRUE(Sailor()) << animation;
      EXPECT_NEAR(Sailor()->GetTransform().LocalPosition().x, x, 0.4) << animation;
      EXPECT_EQ(AnimationOf(*Sailor()), animation);
    }
  }

  void ExpectGoneAfter(float seconds) {
    // Allows 0.2 seconds either way: still there just before, gone just after.
    StepSeconds(seconds - 0.2);
    EXPECT_TRUE(Sailor());
    StepSeconds(0.4);
    EXPECT_FALSE(Sailor());
  }
};

TEST_F(Sailors, ABoyCarriesBallsToTheCannonAndRunsOn) {
  Fault("starboard", CannonEvent::CannonBall, 12);
  ExpectSightings({{6, -3.5, "theBoxWalk"}, {9, 8.5, "run"}});
  ExpectGoneAfter(3);
}

TEST_F(Sailors, OnlyItsOwnCannonsReportSendsABoyHome) {
  Fault("starboard", CannonEvent::CannonBall, 12);
  // Neither the other cannon nor the other side's cannon of the same name may end the job, so the
  // boy is where the test before saw him at 6 seconds.
  Raise<FightReportCannonEventDone>("port");
  Raise<FightReportCannonEventDone>("starboard", "them");
  ExpectSightings({{6, -3.5, "theBoxWalk"}});
  Raise<FightReportCannonEventDone>("starboard");
  ExpectSightings({{3, 4.25, "run"}});
  ExpectGoneAfter(3);
}

TEST_F(Sailors, ARepairerComesFromTheNearerCabinAndGoesBack) {
  Fault("starboard", CannonEvent::CannonBroken, 10);
  // The fault lasts 10 seconds. The repairer passes x 11 at 2 seconds on the way in and again at
  // 12 on the way back.
  ExpectSightings({{2, 11, "run"}, {3, 10, "repairCannonIng"}, {7, 11, "run"}});
  ExpectGoneAfter(2);

  Fault("port", CannonEvent::CannonBroken, 10);
  ExpectSightings({{5, -7, "repairCannonIng"}});
  Raise<FightReportCannonEventDone>("port");
  // This one leaves towards negative x, the other end of the deck, and after 5 seconds instead of
  // 10 because the report ended the job.
  ExpectSightings({{2, -9.5, "run"}});
  ExpectGoneAfter(2);
}

TEST_F(Sailors, AFireIsBailedAndALeakIsMended) {
  Accident(0, ShipEvent::Fire);
  Rescue(0, ShipEvent::Fire);
  ExpectSightings({{2, 7.25, "bucketRun"}, {6.8, 2.5, "bail"}});
  ExpectGoneAfter(1.8);

  Accident(1, ShipEvent::Leak);
  Rescue(1, ShipEvent::Leak);
  // Index 0 is not the place being mended, so work goes on until the report for index 1, well
  // before the 9 seconds of the rescue are over.
  Raise<FightReportShipEventDone>("deck").index = 0;
  ExpectSightings({{2, 8, "run"}, {3, 4, "repairCannonIng"}});
  Raise<FightReportShipEventDone>("deck").index = 1;
  ExpectGoneAfter(1.6);
}

TEST_F(Sailors, ADoctorTreatsAndReportsBack) {
  auto& doctor = Hire<FightSailorDoctor>();
  const Ref<Component> disaster = deck->listAccidentPosition[1];
  Ref<Component> treated;
  doctor.DisasterRelief(*disaster, 10, [&](Ref<Component> which) { treated = which; });

  ExpectSightings({{3, 7.75, "run"}, {3, 3.5, "treat"}, {3, 7.75, "run"}});
  // The doctor is busy until back from the patient, not just while treating; the callback then
  // names the place that was treated.
  EXPECT_TRUE(doctor.isBusying);
  StepSeconds(2.2);
  EXPECT_FALSE(doctor.isBusying);
  EXPECT_EQ(treated, disaster);
}

TEST_F(Sailors, AShellCarrierIsDeafWhileFallenAndThenThrowsAtATap) {
  auto& carrier = Hire<FightSailorSpecialBall>();
  const auto tap = [&] { Gestures::Get().onTap({.picked = carrier.Owner()}); };
  host->time = 0;
  carrier.SetData(1, "shell", 0, 12);
  ExpectSightings({{3, 6, "walk"}});
  log.Take(LogLevel::Error, "teshupaodan");  // This figure has no slot for the shell.

  // The 5 is a time on the fight clock, not a length. Fallen at 3 seconds, the carrier gets up at
  // 5 and, at 2 units a second, has gone from x 6 to 0 by second 8.
  carrier.Fall(5);
  // This tap comes during the fall and must do nothing; the same tap once the carrier walks again
  // makes it throw.
  tap();
  ExpectSightings({{1, 6, "fall1"}, {4, 0, "walk"}});
  tap();
  EXPECT_FALSE(carrier.hasBall);
  ExpectSightings({{0.4, 0, "reng"}, {3.6, -6, "run"}});
  ExpectGoneAfter(3.5);
}

}  // namespace
}  // namespace velkor
