/*
 * Sails a bare ShipMove along waypoints and checks its position, heading and events. The fixture
 * writes each event into heard as a letter, s for the start, p for a point and e for the end, so
 * one string shows their order. A frame lasts 0.02 seconds, so speed 1 covers 0.02 units in it.
 */
#include "sea/entities/move/ship_move.h"

#include "platform/scene/transform.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

using LoopType = ShipMove::LoopType;

class ShipMoveTest : public WorldTest {
 protected:
  ShipMoveTest() {
    mover->speed = 1;
    mover->startMovement.Subscribe([this] { heard += 's'; });
    mover->reachedNetxPoint.Subscribe([this] { heard += 'p'; });
    mover->reachedEndxPoint.Subscribe([this] { heard += 'e'; });
  }

  Vector3 Position() const { return mover->GetTransform().Position(); }

  void SailToTheEnd(LoopType loopType) {
    mover->loopType = loopType;
    mover->SetPath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    mover->MoveImmediate();
    for (int frame = 0; frame < 500 && !heard.ends_with('e'); ++frame) {
      Step();
    }
    ASSERT_TRUE(heard.ends_with('e'));
  }

  Ref<ShipMove> mover = SceneObject::Create("Ship")->AddComponent<ShipMove>();
  std::string heard;
};

TEST_F(ShipMoveTest, SpendsOneFrameOnSeveralSegments) {
  // Speed 1 plus the bonus gives 0.04 units a frame: 0.01 and 0.02 for two segments, and 0.01 into
  // the third. The point the ship starts on counts as reached too, hence three p.
  mover->speedBouns = 1;
  mover->Move({{0, 0, 0}, {0.01f, 0, 0}, {0.03f, 0, 0}, {0.03f, 0.02f, 0}}, 0);
  Step();
  EXPECT_EQ(heard, "sppp");
  EXPECT_EQ(Position(), Vector3(0.03f, 0.01f, 0));
  Step();
  EXPECT_EQ(heard, "sppppe");

  // Resume does not restart a path that has ended.
  mover->Resume();
  EXPECT_FALSE(mover->startMove);
}

TEST_F(ShipMoveTest, GoesOnWhereItWasStopped) {
  mover->Move({{1, 0, 0}}, 0);
  Step(10);
  // MoveImmediate does not undo Halt: the ship keeps the 0.2 units of its first ten frames until
  // Resume.
  mover->Halt();
  mover->MoveImmediate();
  Step(10);
  EXPECT_NEAR(Position().x, 0.2f, 1e-4);
  mover->Resume();
  StepSeconds(1);
  EXPECT_EQ(Position(), kRight);
}

TEST_F(ShipMoveTest, TurnsGraduallyButRightRoundAtOnce) {
  mover->Move({{5, 0, 0}}, 0);
  Step();
  EXPECT_NEAR(Angle(mover->GetTransform().Up(), kUp), 9, 0.1);
  mover->Move({{0, -5, 0}}, 0);
  // The new course is nearly opposite, so one frame turns the ship fully. The 0.02 units already
  // sailed put that course about 0.2 degrees off straight down, within the tolerance.
  Step();
  EXPECT_NEAR(Angle(mover->GetTransform().Up(), -kUp), 0, 0.5);
  EXPECT_EQ(mover->GetTransform().Forward(), kForward);
}

TEST_F(ShipMoveTest, EachLoopTypeEndsItsOwnWay) {
  const struct {
    LoopType loopType;
    bool closeLoop;
    float xLater;
  } cases[] = {{LoopType::none, false, 2},
               {LoopType::automatic, false, 2},
               {LoopType::loop, false, 0.5f},
               {LoopType::loop, true, 1.5f},
               {LoopType::pingPong, false, 1.5f}};
  for (const auto& expected : cases) {
    // An e left from the case before could end the next voyage before it starts.
    heard.clear();
    mover->closeLoop = expected.closeLoop;
    SailToTheEnd(expected.loopType);
    // 25 frames are 0.5 units: an open loop starts again from 0, while a closed one and pingPong
    // sail back from 2 to 1.5.
    Step(25);
    EXPECT_NEAR(Position().x, expected.xLater, 0.01) << static_cast<int>(expected.loopType);
  }
}

TEST_F(ShipMoveTest, ARandomPathStartsByItselfAndKeepsItsWaypoints) {
  const std::vector<Vector3> points{kRight, kUp, -kRight, -kUp};
  mover->loopType = LoopType::random;
  mover->SetPath(points);
  // Random sets off within SetPath, without MoveImmediate, and may only reorder the points.
  EXPECT_TRUE(mover->startMove);
  EXPECT_THAT(mover->waypoints, testing::UnorderedElementsAreArray(points));
}

TEST_F(ShipMoveTest, TooFewWaypointsEndTheLooping) {
  mover->loopType = LoopType::range;
  mover->SetPath({kRight, kUp});
  EXPECT_EQ(log.Take(LogLevel::Warning, "Ship has no path! Please set Path Container."), 1);

  mover->Move({{0.01f, 0, 0}}, 0);
  Step();
  EXPECT_TRUE(mover->reachedEnd);
  EXPECT_EQ(mover->loopType, LoopType::none);
}

}  // namespace
}  // namespace velkor
