/*
 * Runs a sailor, a leak and a cannon with its gunners on one deck and checks what they play and
 * where they stand. Two clocks matter: stepping the world moves the sailor, while the cannon's
 * timed states are judged by `hostTime`, which moves only when a test assigns it. The tests of the
 * cannon therefore set the time and then step once, so that the gunners take up the new state. The
 * sailor's tests add up seconds instead, and each check goes on from where the one before it
 * stopped.
 */
#include "fight/scene/duel/duel_markers.h"
#include "fight/scene/duel/fight_clock.h"
#include "fight/scene/duel/fight_sailor.h"
#include "fight/scene/duel/fight_ship_data_model.h"
#include "fight/scene/duel/fight_ship_weapon.h"
#include "platform/scene/layers.h"
#include "tests/fight/scene/duel/actors_fixture.h"

namespace velkor {
namespace {

class DuelCrewTest : public DuelActorsTest {
 protected:
  DuelCrewTest() {
    // The members below are already built when this body runs, so `cannon` can be used here.
    cannon->data = FightShipDataModel().dicWeapon.at(4);
    // The clock reads the members through `this` at every call, so a test changes the duel's time
    // or halts it by plain assignment.
    World::Get<DuelClock>() = {[this] { return hostTime; }, [this] { return isFight; }};
  }

  // The order is left, hurt, right: the middle word belongs to the figure that replaces the left
  // gunner, not to a third gunner.
  std::string Gunners() const {
    return Playing(cannon->leftRole) + " " + Playing(cannon->rolehei) + " " +
           Playing(cannon->rightRole);
  }

  /// Where the sailor is along the deck after so many seconds more.
  float SailorAfter(double seconds) {
    StepSeconds(seconds);
    return sailor->GetTransform().LocalPosition().x;
  }

  // A sailor who has gone in is switched off but still exists, so he can be sent out again.
  bool IsSailorOffDuty() const { return !sailor->isBusying && !sailor->Owner().IsActive(); }

  // The duel's clock, which the test sets.
  bool isFight = true;
  float hostTime = 0;
  // The doors are at x = -6.5 and 6.5, and all stand on the line between them.
  Ref<SceneObject> deck = Spawn(R"({"Transform": {"localPosition": [100, 0, 0]}, "children": [
    {"name": "Sailor", "from": "Duel:Figure", "FightSailor": {},
     "Transform": {"localPosition": [5.1, 0, -3.5]}},
    {"name": "Leak", "FightShipDisaster": {"type": "leaking"},
     "Transform": {"localPosition": [3.7, 0, -3.5]}},
    {"name": "Cannon", "from": "Duel:Cannon", "Transform": {"localPosition": [-0.5, 0, -3.5]}}]})");
  // These must stay below `deck`, because members are built in the order of their declaration and
  // the lookups need the spawned deck.
  Ref<FightSailor> sailor = At<FightSailor>(deck, "Sailor");
  Ref<FightShipDisaster> leak = At<FightShipDisaster>(deck, "Leak");
  Ref<FightShipWeapon> cannon = At<FightShipWeapon>(deck, "Cannon");
};

TEST_F(DuelCrewTest, GunnersActOutTheCannonsStateWhileTheFightRuns) {
  isFight = false;
  cannon->Fire();
  Step();
  EXPECT_TRUE(cannon->rootFire->Find("WeaponFire"));
  // Two spaces are three empty names: the shot shows its effect, but no gunner moves while the
  // fight is halted.
  EXPECT_EQ(Gunners(), "  ");
  isFight = true;
  Step();
  EXPECT_EQ(Gunners(), "coverTheEars coverTheEars coverTheEars");

  cannon->SailorDrunken(5);
  cannon->animator->Play("aim");
  Step();
  EXPECT_EQ(Gunners(), "aim aim sleep");
  // He was drunk for 5 seconds from time 0, so at 6 it has worn off.
  hostTime = 6;
  Step();
  EXPECT_EQ(Gunners(), "aim aim stand");
}

TEST_F(DuelCrewTest, AHurtGunnerShowsHisOtherFigureUntilHeIsCured) {
  // Both figures stay in the scene and trade layers, so the layer, not the active flag, tells
  // which of them is on show.
  const auto layers = [&] {
    return Layers::NameOf(cannon->leftRole->Owner().Layer()) + " " +
           Layers::NameOf(cannon->rolehei->Owner().Layer());
  };
  cannon->animator->Play("aim");
  Step();
  EXPECT_EQ(layers(), "Fight Water");
  cannon->SailorHurt(5);
  Step();
  EXPECT_EQ(layers(), "Water Fight");
  EXPECT_EQ(Gunners(), "stand stand stand");
  hostTime = 6;
  Step();
  EXPECT_EQ(layers(), "Fight Water");
  EXPECT_EQ(Gunners(), "aim aim stand");
}

TEST_F(DuelCrewTest, ABrokenCannonFlashesUntilItsRecordSaysItIsMended) {
  // The record's end time decides: at 9 the gunners are still repairing, and at 10 the cannon
  // changes to "brokenStop".
  cannon->data->brokenEndTime = 10;
  cannon->Break(1);
  hostTime = 9;
  float reddest = 0;
  // The flash comes and goes, so one frame proves nothing. The loop keeps the strongest alpha of
  // 50 frames, and the tolerance allows about one step of 255.
  for (int frame = 0; frame < 50; ++frame) {
    Step();
    reddest = std::max(reddest, cannon->material->MainColor().a);
  }
  EXPECT_NEAR(reddest * 255, 149, 1.01);
  EXPECT_EQ(Gunners(), "repairCannonIng repairCannonIng repairCannonIng1");

  hostTime = 10;
  Step();
  EXPECT_EQ(cannon->animator->CurrentState(), "brokenStop");
  EXPECT_EQ(cannon->material->MainColor().a, 0);
}

TEST_F(DuelCrewTest, ThePileAndThePlacesTakeWhatFits) {
  // Counts beyond the pictures take the nearest end: 7 balls show as 5, and -1 as none.
  for (const auto& [balls, shown] : {std::pair{7, "num_5"}, {-1, "num_0"}}) {
    cannon->SetBallNum(balls);
    EXPECT_EQ(cannon->paodan->GetSkeleton().ShownAttachment("shuliang"), shown);
  }
  // Three figures are offered for two places, and the third is left out.
  cannon->SetRole("Duel", {"Figure", "Figure", "Figure"});
  EXPECT_EQ(cannon->rootRole->GetComponentsInChildren<SkeletonAnimation>().size(), 2u);
}

TEST_F(DuelCrewTest, ASailorFetchesABucketBailsAndGoesIn) {
  EXPECT_THAT(sailor->GetComponent<SkeletonAnimation>()->skin, testing::MatchesRegex("[A-E]"));
  sailor->DisasterRelief(*leak);
  // He starts at 5.1, so the door at 6.5 is the nearer one. In total seconds: inside at 3.9, back
  // out and passing 5.1 at 5.0, bailing at the leak's 3.7 at 6.5, and inside for good by 9.2.
  EXPECT_EQ(SailorAfter(3.9), 6.5f);
  EXPECT_TRUE(sailor->isBusying);
  EXPECT_NEAR(SailorAfter(1.1), 5.1, 0.1);
  EXPECT_EQ(Playing(sailor), "bucketRun");
  // His right side points to -x, the way he walks from the door to the leak.
  EXPECT_NEAR(sailor->GetTransform().Right().x, -1, 0.01);
  EXPECT_EQ(SailorAfter(1.5), 3.7f);
  EXPECT_EQ(Playing(sailor), "bail");
  EXPECT_EQ(SailorAfter(2.7), 6.5f);
  EXPECT_TRUE(IsSailorOffDuty());
}

TEST_F(DuelCrewTest, FromTheCabinHeBringsAmmunitionAtOnceByTheDoorOnThatSide) {
  sailor->Standby();
  StepSeconds(1.1);
  sailor->CarryAmmo(*cannon);
  // He went in at 6.5, but the cannon at -0.5 is nearer to the other door, 6 units against 7, so
  // he appears at -6.5 without a walk between the doors.
  EXPECT_EQ(SailorAfter(0), -6.5f);
  EXPECT_EQ(Playing(sailor), "theBoxWalk");
  // Ten seconds, for the 7 units from the door that he went in by.
  EXPECT_NEAR(SailorAfter(5), -3.5, 0.05);
  EXPECT_NEAR(SailorAfter(5), -0.5, 0.05);
  EXPECT_EQ(SailorAfter(4.5), -6.5f);
  EXPECT_TRUE(IsSailorOffDuty());
}

TEST_F(DuelCrewTest, HeStaysInWhenHisErrandHasGone) {
  sailor->DisasterRelief(*leak);
  // The leak goes before he is back out of the cabin. In the bailing test he is on his way to it
  // after 5 seconds, so being off duty by then shows that he never set out.
  Destroy(leak->Owner());
  StepSeconds(5);
  EXPECT_TRUE(IsSailorOffDuty());
}

TEST_F(DuelCrewTest, HeCarriesBallsAcrossTheDeckUntilHeThrowsOne) {
  for (int trip = 0; trip < 2; ++trip) {
    StepSeconds(9);
    // Before the first trip he has had no order and just stands on deck. Before the second, the 9
    // seconds were enough to finish the first trip and go in.
    EXPECT_EQ(IsSailorOffDuty(), trip > 0);
    sailor->SpecialBallCarry("bomb");
    EXPECT_NEAR(SailorAfter(10), -0.5, 0.05);
  }
  EXPECT_EQ(sailor->GetComponent<SkeletonAnimation>()->GetSkeleton().ShownAttachment("paodan"),
            "bomb");
  sailor->SpecialBallReng();
  // The throw holds him in place for about its one second before he walks off to the left door.
  EXPECT_NEAR(SailorAfter(0.9), -0.5, 0.05);
  EXPECT_NEAR(SailorAfter(4.1), -6.1, 0.1);
  StepSeconds(0.5);
  // After the throw he is destroyed, not just switched off as after his other errands, so the
  // reference itself turns empty.
  EXPECT_FALSE(sailor);
}

}  // namespace
}  // namespace velkor
