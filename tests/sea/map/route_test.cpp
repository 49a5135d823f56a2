/*
 * Checks how a route is drawn, sailed and cancelled, and how an ocean current takes hold of the
 * ship. Simulated pointer input on screen builds the ribbon and its beacon, and the ship then
 * sails the route's points at about one unit a second while the ribbon is used up from its start.
 * Land cuts a route off at the shore. A current moves the ship by itself until its end or until a
 * swipe pushes the ship out.
 */
#include "platform/physics/collider_3d.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "sea/entities/move/ship_move.h"
#include "sea/map/currents/ocean_current.h"
#include "sea/map/route/battle_map_player_ship_drag.h"
#include "sea/map/route/battle_map_ship_drag_line.h"
#include "sea/map/route/battle_map_ship_move.h"
#include "tests/support/player_input.h"
#include "tests/support/sea_fixture.h"

namespace velkor {
namespace {

class RouteTest : public SeaTest {
 protected:
  // The collider lets a press pick the ship; the reference below is already bound when this body
  // runs.
  RouteTest() { ship.Owner().AddComponent<BoxCollider>(); }

  // Tests think in world units, while the pointer works in pixels of the sea camera.
  Vector2 OnScreen(float x, float y) const {
    return map->cameraSea->WorldToScreenPoint({x, y, 0}).XY();
  }
  Mesh& Ribbon() const { return *line.GetComponent<MeshRenderer>()->mesh; }

  Transform& ship = player->GetTransform();
  BattleMapShipDragLine& line = *player->shipDrag->customLine;
};

TEST_F(RouteTest, TheRibbonLaysEvenQuadsAndGivesThemUpFromItsStart) {
  line.AddNode({});
  line.AddNode({0.35f, 0, 0});
  // Points lie 0.1 apart, so 0.35 yields 0, 0.1, 0.2 and 0.3, and the remainder of 0.05 gets none.
  ASSERT_EQ(line.points.size(), 4u);
  // Each quad has four vertices, so 8 opens the third one at x = 0.2, half a unit below the line.
  // Vertex 10 is its far upper corner, whose u is the distance 0.3.
  EXPECT_EQ(Ribbon().Vertices()[8], Vector3(0.2f, -0.5f, 0));
  EXPECT_EQ(Ribbon().Uv()[10], (Vector2{0.3f, 1}));

  // Doubling back replaces the last point, and leaves a collapsed quad.
  line.AddPoint({0.2f, 0.05f, 0});
  EXPECT_EQ(line.points.size(), 4u);
  EXPECT_EQ(Ribbon().Vertices().size(), 16u);

  line.DelNode();
  line.DelNode();
  EXPECT_TRUE(line.points.empty());
  // One quad's indices remain though no point is left, numbered from 0 again.
  EXPECT_THAT(Ribbon().Triangles(), testing::ElementsAre(0, 1, 2, 0, 2, 3));
  EXPECT_THROW(line.AddPoint({std::nanf(""), 0, 0}), Error);
}

TEST_F(RouteTest, AShortDragOrOneAcrossLandGoesNowhere) {
  AddLand({2, 0, 0}, {1, 2});
  // Half a unit is too short to count as a route.
  player::Drag(OnScreen(0, 0), OnScreen(0, 0.5f));
  player::Drag(OnScreen(0, 0), OnScreen(3, 0));
  StepSeconds(1);
  EXPECT_EQ(ship.Position(), Vector3());
}

TEST_F(RouteTest, ARouteWaitsAtTheShoreUntilTheWayIsClear) {
  AddLand({2, 0, 0}, {1, 2});
  player::Press(OnScreen(0, 0));
  // This first stretch is in clear water, so a route exists when the next one meets land.
  player::Move(OnScreen(1, 0));
  player::Move(OnScreen(3, 0));
  // The land spans x from 1.5 to 2.5, and the beacon stops 0.1 before it.
  EXPECT_NEAR(map->objDragBeacon->GetTransform().Position().x, 1.4f, 0.02f);

  // Going straight up at x = 1.4 keeps clear of the land, so the route goes on from where it
  // waited.
  player::Move(OnScreen(1.4f, 2));
  player::Release(OnScreen(1.4f, 2));
  StepSeconds(4);
  EXPECT_LT(Distance(ship.Position(), Vector3(1.4f, 2, 0)), 0.11f);
  EXPECT_TRUE(line.points.empty());
}

TEST_F(RouteTest, ATapOnTheShipCancelsItsRoute) {
  player::Drag(OnScreen(0, 0), OnScreen(3, 0));
  StepSeconds(0.5);
  const float heading = ship.EulerAngles().z;
  player::Tap(OnScreen(ship.Position().x, ship.Position().y));
  const Vector3 stopped = ship.Position();
  StepSeconds(1);

  EXPECT_GT(stopped.x, 0.3f);
  EXPECT_EQ(ship.Position(), stopped);
  EXPECT_NEAR(ship.EulerAngles().z, heading, 0.01f);
  EXPECT_TRUE(line.points.empty());
  // The beacon is cleared away by moving it out of sight, not by switching it off.
  EXPECT_GT(map->objDragBeacon->GetTransform().Position().x, 1e9f);
}

TEST_F(RouteTest, ARouteDrawnOnFromTheBeaconIsSailedAfterTheFirst) {
  // A press can pick the beacon only if it has a collider.
  map->objDragBeacon->AddComponent<BoxCollider>();
  player::Drag(OnScreen(0, 0), OnScreen(2, 0));
  StepSeconds(0.5);
  ASSERT_LT(ship.Position().x, 1);

  player::Press(OnScreen(2, 0));
  player::Move(OnScreen(2, 1));
  player::Move(OnScreen(2, 2));
  player::Release(OnScreen(2, 2));
  StepSeconds(1.4);
  // After 1.9 seconds in all the ship is near x = 1.9 and still low, so it sails the first leg to
  // its end instead of cutting the corner.
  EXPECT_GT(ship.Position().x, 1.85f);
  EXPECT_LT(ship.Position().y, 0.5f);
  StepSeconds(3);
  EXPECT_LT(Distance(ship.Position(), Vector3(2, 2, 0)), 0.11f);
}

TEST_F(RouteTest, AFollowerNeedsTwoPointsAndASpeedAndPassesAnEmptyLegAtOnce) {
  struct Case {
    float speed;
    std::vector<Vector3> points;
    int pointsLeft;
  };
  // The follower starts at (2, 0, 0). A single point is no route and speed 0 gets nowhere, so both
  // keep their points. In the last case the first leg has no length, so its point is dropped and
  // the ship is already past x = 2 after the same step.
  for (const Case& c : {Case{1, {{2, 0, 0}}, 1}, Case{0, {{2, 0, 0}, {3, 0, 0}}, 2},
                        Case{1, {{2, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 2}}) {
    BattleMapShipMove& follower =
        *Spawn(R"({"Transform": {"localPosition": [2, 0, 0]}, "BattleMapShipMove": {}})")
             ->GetComponent<BattleMapShipMove>();
    follower.SetSpeed(c.speed);
    for (const Vector3 point : c.points)
      follower.PathAdd(point);
    follower.Move();
    Step();
    EXPECT_TRUE(follower.isMoving());
    EXPECT_EQ(follower.pathCount(), c.pointsLeft) << c.points.size() << " at " << c.speed;
    EXPECT_EQ(follower.GetTransform().Position().x > 2, c.pointsLeft == 2 && c.speed > 0);
  }
}

class CurrentTest : public RouteTest {
 protected:
  CurrentTest() {
    Install("Currents", {{"current.json", R"({
      "OceanCurrent": {"mode": ".", "head": "Mark", "end": "Mark"},
      "BattleMapShipDragLine": {}, "MeshRenderer": {},
      "children": [{"name": "Mark", "SpriteRenderer": {}}]
    })"}});
    map->AddPath("flow", 8, {{-3, 2, 0}, {0, 2, 0}, {3, 2, 0}});
    map->AddOceanCurrent("Currents", "current", "flow", false);
    Step();
  }

  // Twenty pixels are enough for a swipe; the test below shows that eight are not.
  void SwipeUp() {
    const Vector2 start = OnScreen(ship.Position().x, ship.Position().y);
    player::Drag(start, start + Vector2{0, 20});
  }
};

TEST_F(CurrentTest, CarriesTheShipBeyondItsEndAndThenLeavesItAlone) {
  JumpTo({1, 2, 0});
  // The current raises the ship's speed while it carries it.
  EXPECT_FLOAT_EQ(player->shipMove->speed, 1.4f);
  StepSeconds(2.5);
  SwipeUp();
  StepSeconds(0.5);
  // 2.5 seconds at 1.4 are more than enough for the 2.5 units to x = 3.5, half a unit past the
  // last point. The exact y shows that the swipe no longer had an effect.
  EXPECT_EQ(ship.Position(), Vector3(3.5f, 2, 0));
  EXPECT_FALSE(player->actoMove);

  // From beyond the end, just the last point and its extension remain to be travelled.
  EXPECT_THAT(map->GetOceanCurrent("flow")->GetPath({9, 2, 0}),
              testing::ElementsAre(Vector3(3, 2, 0), Vector3(3.5f, 2, 0)));
}

TEST_F(CurrentTest, ASwipePushesTheShipOutSideways) {
  JumpTo({-2, 2, 0});
  StepSeconds(0.5);
  // The current has moved the ship on, so the swipe must start from its present place.
  const Vector2 start = OnScreen(ship.Position().x, ship.Position().y);
  player::Drag(start, start + Vector2{0, 8});
  StepSeconds(0.1);
  EXPECT_EQ(ship.Position().y, 2) << "too short a swipe";
  SwipeUp();
  StepSeconds(0.5);
  EXPECT_NEAR(ship.Position().y, 2.47f, 0.02f);
  EXPECT_FALSE(player->actoMove);
}

}  // namespace

}  // namespace velkor
