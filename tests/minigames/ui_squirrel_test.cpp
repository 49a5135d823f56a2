/*
 * Plays the shooting game on a spawned panel whose numbers let scores, lives and flight times be
 * worked out by hand. Shoot waits for the cannon, fires and returns the shell in flight. The tests
 * set the game's public fields before or between shots, step the clock and then read score, life,
 * animations and positions.
 */
#include "minigames/squirrel/ui_squirrel.h"

#include "platform/animation/skeleton/skeleton_graphic.h"
#include "platform/canvas/image.h"
#include "platform/scene/rect_transform.h"
#include "tests/minigames/minigame_fixture.h"

namespace velkor {
namespace {

// The entries "two" and "three" last 9 seconds, longer than the steps of the scoring test, so the
// combo animation is still current when it is checked.
constexpr char kSkeleton[] = R"({
  "type": "SkeletonData",
  "animations": {
    "idle": {"duration": 0.1}, "ignition": "idle", "FireStarter": "idle", "FireStarter2": "idle",
    "run": "idle", "death": "idle", "two": {"duration": 9}, "three": {"duration": 9}
  }
})";

/// The cannon and the squirrels stand still, in one line. A flight takes a second.
constexpr char kPanel[] = R"({
  "RectTransform": {},
  "TweenPlayer": {"to": [1, 1, 1]},
  "UISquirrel": {
    "bottomNode": "Field", "objRunway": "Runway", "squirrelPosY": [200], "min_y": 100, "max_y": 300,
    "objSquirrel": "Squirrel", "squirrelSpeed": [0], "squirreSpan": 1000,
    "skeBattery": "Cannon", "skeCannon": "Cannon", "cannonMoveSpeed": 0, "cannonOffest": 100,
    "fireBar": "Bar", "fireBarNode": "Bar", "fireEffectTween": ".",
    "skeShell": "Shell", "shellSpeed": 400, "shellDisappear_y": 400,
    "runWayScore": [100], "speedScore": [10], "doubleHitScore": [0, 1, 2],
    "texScore": "Score", "skeDoubleHit": "Combo", "starBg": ["Bg1", "Bg2"], "star": ["Star"]
  },
  "children": [
    {"name": "Field", "from": "kit:Node"}, {"name": "Runway", "from": "kit:Node"},
    {"name": "Squirrel", "from": "kit:Node", "BoxCollider": {"size": [50, 80, 1]},
     "children": [{"name": "Body", "from": "art:Figure"}]},
    {"name": "Shell", "from": "art:Figure", "BoxCollider": {"size": [20, 20, 1], "isTrigger": true}},
    {"name": "Cannon", "from": "art:Figure"}, {"name": "Combo", "from": "art:Figure"},
    {"name": "Bar", "from": "kit:Picture"}, {"name": "Score", "from": "kit:Label"},
    {"name": "Bg1", "from": "kit:Picture"}, {"name": "Bg2", "from": "kit:Picture"},
    {"name": "Star", "from": "kit:Picture"}
  ]
})";

class UISquirrelTest : public MinigameTest {
 protected:
  // The bundle must be added before the spawn, because the panel's children are built from
  // art:Figure.
  UISquirrelTest() {
    AddBundle("art", {{"rig.asset", kSkeleton},
                      {"Figure.json",
                       R"({"RectTransform": {}, "SkeletonGraphic": {"skeletonData": "rig"}})"}});
    game = Spawn(kPanel)->GetComponent<UISquirrel>();
  }

  /// Returns the shell early in its flight.
  Shell& Shoot() {
    // The wait covers the charging and also the rest of an earlier shell's one-second flight, as
    // 0.16 + 1.2 is more than 1.
    StepSeconds(1.2);
    game->Fire();
    StepSeconds(0.16);
    return *game->moveShellList.at(0);
  }

  Ref<UISquirrel> game;
};

TEST_F(UISquirrelTest, AShellScoresEachKillAndTheLastEntryBeyondTheTable) {
  game->startMinNum = game->startMaxNum = 3;
  Shoot();
  EXPECT_EQ(game->score, 0);
  EXPECT_EQ(game->moveSquirrelList.at(2)->GetTransform().LocalScale(), kOne * 0.75f);
  StepSeconds(1.1);
  // A kill gives 100 for the runway, 10 for the speed and an entry of doubleHitScore: 1 for the
  // first kill, 2 for the second, and the last entry, 2, again for the third. That makes 335.
  EXPECT_EQ(game->score, 111 + 112 + 112);
  EXPECT_EQ(game->skeDoubleHit->CurrentAnimation(0), "three");
  EXPECT_EQ(game->life, 2);
  EXPECT_TRUE(game->moveSquirrelList.empty());
}

TEST_F(UISquirrelTest, MissesCostLivesAndReuseTheShell) {
  Step();
  game->Fire();
  EXPECT_EQ(game->canfireStage, UISquirrel::FireStage::Charging);

  const Shell& first = Shoot();
  EXPECT_EQ(&Shoot(), &first);
  EXPECT_TRUE(first.Owner().IsActive());
  // The wait in the second Shoot let the first shell end without a hit, which took one of the two
  // lives.
  EXPECT_EQ(game->life, 1);
  EXPECT_FALSE(game->starBg[1]->Owner().IsActive());
  StepSeconds(1.5);
  EXPECT_TRUE(game->lose);
  game->Fire();
  EXPECT_EQ(game->canfireStage, UISquirrel::FireStage::Ready);
}

TEST_F(UISquirrelTest, AScriptMaySetLivesThatHaveNoStar) {
  for (const int life : {40, 0}) {
    Shoot();
    // The miss leaves 39 or -1, and neither is an index into the panel's one star or two
    // backgrounds; the count must go down all the same.
    game->life = life;
    StepSeconds(1);
    EXPECT_EQ(game->life, life - 1);
  }
}

TEST_F(UISquirrelTest, TheTiltedShellEndsAtItsHeightAndStaysBehindARunwayThatItPassed) {
  game->angle = 30;
  game->skeBattery->Owner().GetRectTransform().SetAnchoredPosition({-1000, 0});
  const Shell& shell = Shoot();
  // The shell rises 400 at 30 degrees from upright, so it goes 400 * tan 30 = 230.94 sideways from
  // -1000.
  EXPECT_LT(Distance(shell.targetPos, {-769.06f, 400, 0}), 0.1f);
  StepSeconds(0.6);
  // Several frames are checked in a row, so a shell that goes behind once and then comes forward
  // again fails.
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    EXPECT_EQ(shell.GetTransform().SiblingIndex(), 0);
  }
}

TEST_F(UISquirrelTest, SquirrelsThatRunOffAreReusedFacingTheirWay) {
  game->squirrelSpeed = {20000};
  game->squirreSpan = 0.2f;
  for (int frame = 0; frame < 200; ++frame) {
    Step();
    for (const Ref<Squirrel> squirrel : game->moveSquirrelList) {
      const bool isMirrored = squirrel->GetTransform().GetChild(0)->LocalScale().x < 0;
      ASSERT_EQ(isMirrored, squirrel->moveDir == Squirrel::Direction::Left);
    }
  }
  // One squirrel object after 200 frames means that those that ran off were used again. Running
  // off costs no life.
  EXPECT_EQ(game->GetComponentsInChildren<Squirrel>(Search::All).size(), 1u);
  EXPECT_EQ(game->life, 2);
}

TEST_F(UISquirrelTest, TheBatteryTurnsAtItsLimitsUnlessPaused) {
  game->cannonMoveSpeed = 100;
  game->minSkeBattery_x = -11;
  game->maxSkeBattery_x = 11;
  const Transform& battery = game->skeBattery->GetTransform();
  float lowest = 0;
  float highest = 0;
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    lowest = std::min(lowest, battery.Position().x);
    highest = std::max(highest, battery.Position().x);
  }
  // The battery turns on the step that takes it past a limit and is not held at the limit, so with
  // limits of 11 it gets to 12.
  EXPECT_NEAR(lowest, -12, 0.01);
  EXPECT_NEAR(highest, 12, 0.01);

  game->pauseGame = true;
  const Vector3 paused = battery.Position();
  Step(3);
  EXPECT_EQ(battery.Position(), paused);
}

}  // namespace
}  // namespace velkor
