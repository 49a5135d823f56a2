/*
 * Builds small scenes from object text, moves things by their transforms and checks which
 * contacts, overlaps, ray hits and picks result. In the contact tests Watch writes what an object
 * hears into one shared list, and StepAndHear advances the world and empties that list. The
 * queries are put to Physics directly and follow a move without a step.
 */
#include "platform/physics/physics.h"

#include <gmock/gmock.h>

#include "platform/core/random.h"
#include "platform/physics/contact_events.h"
#include "platform/render/mesh.h"
#include "platform/scene/transform.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A bay that opens upwards: its water is x in -1..1, y above -1.
constexpr const char* kBay = R"("PolygonCollider": {"points":
    [[-2, -2], [2, -2], [2, 2], [1, 2], [1, -1], [-1, -1], [-1, 2], [-2, 2]]})";

class PhysicsTest : public WorldTest {
 protected:
  PhysicsTest() { RegisterPhysicsTypes(types); }

  Ref<SceneObject> Place(const std::string& name, Vector3 position, const std::string& members) {
    const Ref<SceneObject> object = Spawn("{" + members + "}");
    object->name = name;
    Move(object, position);
    return object;
  }

  static void Move(Ref<SceneObject> object, Vector3 to) { object->GetTransform().SetPosition(to); }

  // A line names the owner of the other collider and not the collider, so an object with two
  // touching pairs hears the same line twice.
  void Watch(Ref<SceneObject> object) {
    const auto note = [this](const char* what) {
      return [this, what](Ref<Collider> other) { heard.push_back(what + other->Owner().name); };
    };
    const Ref<ContactEvents> events = object->AddComponent<ContactEvents>();
    events->onEnter.Subscribe(note("enter "));
    events->onStay.Subscribe(note("stay "));
    events->onExit.Subscribe(note("exit "));
  }

  std::vector<std::string> StepAndHear() {
    Step();
    return std::exchange(heard, {});
  }

  std::vector<std::string> heard;
};

TEST_F(PhysicsTest, ABodyHearsOfEachPairOfItsCollidersButNotOfItself) {
  // The ring overlaps the ship's own circle, but both belong to one body, so the first step is
  // silent. At x 7 the ring reaches x 10 and touches Rock; at 9.5 the small circle does too, a
  // second pair that enters while the first stays.
  const auto ship = Place("Ship", {}, R"("Body2D": {}, "CircleCollider": {},
      "children": [{"name": "Ring", "CircleCollider": {"radius": 3}}])");
  Place("Rock", {10, 0, 0}, R"("RectCollider": {})");
  Watch(ship);
  EXPECT_THAT(StepAndHear(), IsEmpty());

  Move(ship, {7, 0, 0});
  EXPECT_THAT(StepAndHear(), ElementsAre("enter Rock"));
  Move(ship, {9.5f, 0, 0});
  EXPECT_THAT(StepAndHear(), ElementsAre("enter Rock", "stay Rock"));
  Move(ship, {});
  EXPECT_THAT(StepAndHear(), ElementsAre("exit Rock", "exit Rock"));
}

TEST_F(PhysicsTest, SwitchingOffEndsAContactButDestroyingDoesNot) {
  Watch(Place("Ship", {}, R"("Body2D": {}, "CircleCollider": {})"));
  const auto keg = Place("Keg", {}, R"("Body2D": {}, "CircleCollider": {})");
  EXPECT_THAT(StepAndHear(), ElementsAre("enter Keg"));

  keg->SetActive(false);
  keg->SetActive(true);
  EXPECT_THAT(StepAndHear(), ElementsAre("exit Keg", "enter Keg"));

  // The keg lives until the end of the frame, so this step still reports its contact. Then it is
  // gone, and no exit follows.
  Destroy(keg);
  EXPECT_THAT(StepAndHear(), ElementsAre("stay Keg"));
  EXPECT_THAT(StepAndHear(), IsEmpty());
}

TEST_F(PhysicsTest, AContactThatAListenerPreventsIsNeverAnnounced) {
  const auto ship = Place("Ship", {}, R"("Body2D": {}, "CircleCollider": {})");
  Place("First", {}, R"("CircleCollider": {})");
  const auto second = Place("Second", {}, R"("CircleCollider": {})");
  Watch(ship);
  // Subscribed after the note that Watch adds, so the enter of First is written down before Second
  // goes off.
  ship->GetComponent<ContactEvents>()->onEnter.Subscribe([&](auto) { second->SetActive(false); });

  EXPECT_THAT(StepAndHear(), ElementsAre("enter First"));
  EXPECT_THAT(StepAndHear(), ElementsAre("stay First"));
}

TEST_F(PhysicsTest, ACrowdThatDriftsMissesNoContactAndRepeatsNone) {
  std::vector<Ref<SceneObject>> crowd;
  for (int i = 0; i < 20; ++i) {
    Watch(crowd.emplace_back(
        Place("Ship", {i * 0.7f, 0, 0}, R"("Body2D": {}, "CircleCollider": {})")));
  }

  for (int step = 0; step < 60; ++step) {
    for (const auto ship : crowd) {
      ship->GetTransform().Translate({Random::Range(-0.2f, 0.2f), Random::Range(-0.2f, 0.2f), 0});
    }
    long touching = 0;
    for (const auto ship : crowd) {
      // The query finds the ship itself, hence minus 1. A touching pair counts twice, once from
      // either side, just as both watched ships hear of it.
      touching += Physics::OverlapCircle(ship->GetTransform().Position().XY(), 0.5f).size() - 1;
    }
    const auto isTouch = [](const std::string& line) { return !line.starts_with("exit"); };
    ASSERT_EQ(std::ranges::count_if(StepAndHear(), isTouch), touching) << step;
  }
}

TEST_F(PhysicsTest, OverlapsFollowAConcaveOutlineAndSeeAChangeAtOnce) {
  const auto bay = Place("Bay", {}, kBay);
  // The walls are 1 away from {0, 1}, so the first two radii fall just short of them and just past
  // them. The third circle lies inside the solid wall without crossing an edge, and the last holds
  // the whole outline yet finds it once.
  const struct {
    Vector2 center;
    float radius;
    size_t found;
  } kCases[] = {{{0, 1}, 0.995f, 0}, {{0, 1}, 1.005f, 1}, {{1.5f, 0}, 0.03f, 1}, {{0, 0}, 50, 1}};
  for (const auto& each : kCases) {
    EXPECT_EQ(Physics::OverlapCircle(each.center, each.radius).size(), each.found) << each.radius;
  }

  // After the half turn {0, 1.5} corresponds to {0, -1.5} of the outline, which is inside the
  // floor and no longer open water.
  bay->GetTransform().SetEulerAngles({0, 0, 180});
  EXPECT_EQ(Physics::OverlapCircle({0, 1.5f}, 0.1f).size(), 1u);
  EXPECT_THAT(Physics::OverlapCircle({0, 1.5f}, 0.1f, LayerMask::Only(9)), IsEmpty());
  // In the turned and tenfold bay {15, 0} corresponds to {-1.5, 0}, inside a wall.
  bay->GetTransform().SetLocalScale({10, 10, 1});
  EXPECT_EQ(Physics::OverlapCircle({15, 0}, 0.1f).size(), 1u);
}

TEST_F(PhysicsTest, LinesHitNearestFirstAndExactlyEvenFromFarAway) {
  Place("Bay", {}, kBay);
  Place("Buoy", {0, 5, 0}, R"("CircleCollider": {})");

  // A float near 500000 resolves just 1/32, so the rounding out there must not reach the hits,
  // which have to be right to 1e-4.
  const std::vector<Hit2D> hits = Physics::CastLine2D({0, 500000}, {0, -10});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_NEAR(hits[0].point.y, 5.5f, 1e-4f);
  EXPECT_NEAR(hits[1].point.y, -1, 1e-4f);

  // The floor is 4 below the start, so 3.9 is a world distance and not a multiple of the
  // direction's length of 7.
  EXPECT_THAT(Physics::CastRay2D({0, 3}, {0, -7}, 3.9f), IsEmpty());
  // Without a direction the ray tests its start point: open water here, the inside of Buoy on the
  // next line.
  EXPECT_THAT(Physics::CastRay2D({0, 0}, {}), IsEmpty());
  EXPECT_EQ(Physics::CastRay2D({0, 5}, {}).size(), 1u);
}

TEST_F(PhysicsTest, WildPositionsTouchNothingAndLeaveNoHarm) {
  const auto ship = Place("Ship", {}, R"("Body2D": {}, "CircleCollider": {}, "BoxCollider": {})");
  const auto beacon = Place("Beacon", {}, R"("Body2D": {}, "RectCollider": {},
      "BoxCollider": {"isTrigger": true})");
  Watch(ship);

  for (const float wild : {2147483648.0f, kInfinity, std::nanf("")}) {
    Move(beacon, {wild, wild, 0});
    EXPECT_THAT(StepAndHear(), IsEmpty());
    EXPECT_THAT(Physics::OverlapCircle({wild, 0}, 1), IsEmpty());
    EXPECT_THAT(Physics::CastLine2D({wild, 9}, {0, 9}), IsEmpty());
    EXPECT_THAT(Physics::CastRay({{wild, 9, 0}, -kUp}), IsEmpty());
    EXPECT_EQ(&Physics::Pick({{0, 0, -5}, kForward})->Owner(), ship.Get());
  }
  // One enter comes from the circle and the rectangle, the other from the two boxes.
  Move(beacon, {});
  EXPECT_THAT(StepAndHear(), ElementsAre("enter Beacon", "enter Beacon"));
}

TEST_F(PhysicsTest, RaysHitBoxesAndMeshesAtWorldDistances) {
  Place("Crate", {0, 4, 0}, R"("BoxCollider": {}, "Transform": {"localScale": [2, 2, 2]})");
  Mesh slope;
  slope.SetVertices({{-1, 0, -1}, {0, 2, 1}, {1, 0, -1}});
  slope.SetTriangles({0, 1, 2});
  SceneObject::Create("Slope")->AddComponent<MeshCollider>()->mesh = slope;

  // Scaled by 2, the crate has its top at y 5. The slope climbs from y 0 at z -1 to y 2 at z 1, so
  // at z 0 it is hit at y 1, which is 9 away and beyond the limit of 8 below.
  const std::vector<Hit3D> hits = Physics::CastRay({{0, 10, 0}, -kUp});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_FLOAT_EQ(hits[0].distance, 5);
  EXPECT_EQ(hits[1].point, Vector3(0, 1, 0));
  EXPECT_EQ(Physics::CastRay({{0, 10, 0}, -kUp}, 8).size(), 1u);
  // Starts inside the crate, which does not count as a hit, and passes through the slope's bounds
  // but beside its triangle.
  EXPECT_THAT(Physics::CastRay({{0.9f, 4, 0.9f}, -kUp}), IsEmpty());
}

TEST_F(PhysicsTest, TurnedBoxesTouchOnlyWhereTheyReallyDo) {
  // The upright bounds overlap, yet along the diagonal the shell's face is 1.56 - 0.5 = 1.06 from
  // the origin and Squirrel's corner 0.71. Moved to 0.8, the face is at 0.63 and the two touch.
  const auto shell = Place("Shell", {1.1f, 1.1f, 0}, R"("BoxCollider": {"isTrigger": true},
      "Transform": {"localRotation": [0, 0, 45]})");
  Place("Squirrel", {}, R"("BoxCollider": {})");
  Watch(shell);
  EXPECT_THAT(StepAndHear(), IsEmpty());

  Move(shell, {0.8f, 0.8f, 0});
  EXPECT_THAT(StepAndHear(), ElementsAre("enter Squirrel"));
  EXPECT_THAT(StepAndHear(), ElementsAre("stay Squirrel"));
}

TEST_F(PhysicsTest, PickingPrefersTheNearestAndThenTheSmallest) {
  // Sea, Ship and Zone are equally far at x 0, so the smallest wins. At x 5 Sea beats the smaller
  // Wreck by being 1 nearer. Ring lies in front of them all but is not pickable.
  Place("Sea", {}, R"("BoxCollider": {"size": [100, 100, 0]})");
  Place("Ship", {}, R"("CircleCollider": {})");
  Place("Zone", {}, R"("CircleCollider": {"radius": 3})");
  Place("Ring", {0, 0, -1}, R"("CircleCollider": {"radius": 9, "isPickable": false})");
  Place("Wreck", {5, 0, 1}, R"("CircleCollider": {})");

  const auto pickAt = [](float x) { return Physics::Pick({{x, 0, -10}, kForward})->Owner().name; };
  EXPECT_EQ(pickAt(0), "Ship");
  EXPECT_EQ(pickAt(2), "Zone");
  EXPECT_EQ(pickAt(5), "Sea");
}

}  // namespace
}  // namespace velkor
