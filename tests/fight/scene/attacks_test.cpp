/*
 * Plays attack effects between two fighters, ann at the origin and bob ten units to the right, and
 * checks where the effects are and which of their parts show as time passes. kEffects describes
 * the objects, Take gets one from the pool, and Play puts it under the battlefield and starts it
 * with a landing one second ahead on the fight clock. Finished effects go back to that pool and
 * are handed out again, so several tests play one name twice and look for leftovers of the first
 * use.
 */
#include "fight/scene/attacks/cannon_balls.h"
#include "fight/scene/attacks/compound_attacks.h"
#include "fight/scene/ship/fight_sc_ship.h"
#include "frame/load/load_tools.h"
#include "frame/pools/object_pool_manager.h"
#include "platform/render/camera.h"
#include "sea/map/overlays/sea_move_speed.h"
#include "tests/fight/scene/crew_battle_fixture.h"

namespace velkor {
namespace {

// "from" takes over another entry, so Arrow and Ball have the Content, Hit and Miss of Parts.
// Content sits one unit up, which the arrow test relies on. In a list of attacks "." is the object
// itself.
const std::map<std::string, std::string> kEffects = {
    {"Parts.json", R"({"children": [{"name": "Content", "Transform": {"localPosition": [0, 1, 0]}},
                                    {"name": "Hit"}, {"name": "Miss"}]})"},
    {"Arrow.json", R"({"from": "Parts", "FightSCAttackArrow": {
        "objContent": "Content", "timeDelayContent": 0.2, "objHit": "Hit", "hitTime": 0.5}})"},
    {"Ball.json",
     R"({"from": "Parts", "FightSCAttackBall": {"objHit": "Hit", "objMiss": "Miss"}})"},
    {"Line.json", R"({"FightSCAttackLine": {"lifeTime": 1, "speed": 10}})"},
    {"Blow.json", R"({"FightSCAttackHitDirection": {"needSetParent": true, "lockY": true}})"},
    {"Sweep.json", R"({"FightSCAttackDirection": {"lifeTime": 1}})"},
    {"Mirror.json", R"({"FightSCAttackSameScale": {"lifeTime": 1}})"},
    {"Spark.json", R"({"FightSCAttack": {"lifeTime": 0.5}})"},
    {"Three.json", R"({"children": [{"name": "A", "from": "Spark"}, {"name": "B", "from": "Spark"},
                                    {"name": "C", "from": "Spark"}]})"},
    {"Loop.json", R"({"from": "Three", "FightSCAttackGroup": {"listFightSCAttacks": [".", "A"]}})"},
    {"Spawn.json",
     R"({"from": "Three", "FightSCAttackSpawn": {"listFightSCAttacks": ["A", "B", "C"]}})"},
    {"Group.json",
     R"({"from": "Three", "FightSCAttackGroup": {"listFightSCAttacks": ["A", "B", "C"],
                                                               "needSetParent": true}})"},
};

class AttacksTest : public CrewBattleTest {
 protected:
  // With ten units between the fighters a position tells the progress: x is 5 halfway.
  AttacksTest() : CrewBattleTest(kEffects) { bob.GetTransform().SetPosition({10, 0, 0}); }

  /// From a pool that hands it out at once.
  static EffectItem Take(const std::string& name, SceneObject& parent) {
    const auto item = ObjectPoolManager::instance().GetPoolObj<EffectPoolObj>("FightEffects", name);
    LoadTools::SetParent(item->itemObj, parent);
    return item;
  }

  /// Under the battlefield, as an attack that lands in a second.
  Ref<Transform> Play(const std::string& name, FightSCRole& source, const FightTargets& targets) {
    const EffectItem item = Take(name, ann.battlefield->Owner());
    source.StartPlayer(item, targets, host->time + 1);
    return item->itemObj->GetTransform();
  }

  // Being active in the scene also takes active parents, so a part of a switched-off effect does
  // not count as shown. The part must exist, as the result of Find is used directly.
  static bool Shows(const Transform& effect, const std::string& part) {
    return effect.Find(part)->Owner().IsActiveInScene();
  }

  FightSCRoleFighter& ann = AddFighter("ann", {});
  FightSCRoleFighter& bob = AddFighter("bob", {}, "them");
};

TEST_F(AttacksTest, AnArrowWaitsFliesOnTheFightClockAndShowsItsHit) {
  const Transform& arrow = *Play("Arrow", ann, MakeTargets({bob}));
  StepSeconds(0.1);
  EXPECT_FALSE(Shows(arrow, "Content"));
  StepSeconds(0.5);
  // The content waits 0.2 seconds and has to land at 1, which leaves 0.8 for the flight. At 0.6 it
  // is halfway: x is 5, and its height has sunk from 1 to 0.5.
  EXPECT_THAT(arrow.Find("Content")->Position(), IsAt(Vector3{5, 0.5f, 0}));
  EXPECT_THAT(arrow.Forward(), IsAt(kRight));

  // A second passes with the fight paused and the arrow stays put, so it goes by the fight's clock
  // and not by the frame time.
  host->isPaused = true;
  StepSeconds(1);
  EXPECT_THAT(arrow.Position(), IsAt(Vector3{5, 0, 0}));
  host->isPaused = false;
  StepSeconds(0.44);
  EXPECT_TRUE(Shows(arrow, "Hit") && !Shows(arrow, "Content"));
  EXPECT_THAT(arrow.Position(), IsAt(PositionOf(bob)));

  // The fight clock is now about 1.56, past the landing at 1 plus the hitTime of 0.5. The arrow is
  // back in the pool, and the next Play must get the same object with its parts reset.
  StepSeconds(0.52);
  EXPECT_EQ(Play("Arrow", bob, MakeTargets({ann})).Get(), &arrow);
  EXPECT_FALSE(Shows(arrow, "Hit"));
  EXPECT_THAT(arrow.Find("Content")->LocalPosition(), IsAt(kUp));
}

TEST_F(AttacksTest, AnArrowThatLosesItsTargetReturnsOnceOnly) {
  const Transform& arrow = *Play("Arrow", ann, MakeTargets({bob}));
  StepSeconds(1.1);
  // Bob goes while the hit still shows, which would last until 1.5. The arrow has to return at
  // once.
  Destroy(bob.Owner());
  Step(2);
  EXPECT_FALSE(arrow.Owner().IsActive());

  Play("Arrow", ann, MakeTargets({ann}));
  // The first use's return would have come due about 0.4 seconds into the second use, so waiting
  // 0.9 would reveal it. The second arrow lands at 1 and is still flying.
  StepSeconds(0.9);
  EXPECT_TRUE(arrow.Owner().IsActive()) << "the first use's delayed return ended the second";
}

TEST_F(AttacksTest, AReusedLineIsAimedAnew) {
  const Transform& line = *Play("Line", ann, MakeTargets({bob}));
  StepSeconds(0.3);
  EXPECT_THAT(line.Position(), IsAt(Vector3{3, 0, 0}));
  // Takes the line past its lifeTime of 1, so that the pool can hand it out again.
  StepSeconds(1);

  ASSERT_EQ(Play("Line", bob, MakeTargets({ann})).Get(), &line);
  StepSeconds(0.3);
  // Now it starts from bob: 10 minus 0.3 seconds at speed 10 gives 7. Keeping the first aim would
  // give another place.
  EXPECT_THAT(line.Position(), IsAt(Vector3{7, 0, 0}));
}

TEST_F(AttacksTest, PlacedEffectsTurnWithTheirAttacker) {
  const Transform& blow = *Play("Blow", bob, MakeTargets({ann}));
  // The blow follows ann sideways, but lockY keeps it at height 0 although she has risen to 2.
  ann.GetTransform().SetPosition({1, 2, 0});
  Step();
  EXPECT_THAT(blow.Position(), IsAt(kRight));
  EXPECT_THAT(blow.Right(), IsAt(-kRight));

  const Transform& mirror = *Play("Mirror", bob, MakeTargets({}));
  EXPECT_THAT(mirror.Position(), IsAt(PositionOf(bob)));
  EXPECT_EQ(mirror.LocalScale().x, -1);

  // The sweep hangs under bob at x 10, yet once started it must be at the world's origin, turned
  // the way bob attacks.
  const EffectItem sweep = Take("Sweep", bob.Owner());
  bob.StartPlayer(sweep, MakeTargets({}));
  EXPECT_THAT(sweep->itemObj->GetTransform().Position(), IsAt(Vector3()));
  EXPECT_THAT(sweep->itemObj->GetTransform().Right(), IsAt(-kRight));
}

TEST_F(AttacksTest, CompoundsHandOutTheirChildrenAndAreNeverReused) {
  for (const std::string name : {"Spawn", "Group"}) {
    // Made anew in each pass, because the group empties its list.
    const FightTargets targets = MakeTargets({ann, bob});
    const Ref<Transform> compound = Play(name, ann, targets);
    // Three children meet two targets: A goes to ann, B to bob, and C has nobody and stays hidden.
    EXPECT_TRUE(Shows(ann.GetTransform(), "A") && Shows(bob.GetTransform(), "B")) << name;
    EXPECT_FALSE(Shows(*compound, "C")) << name;

    // The sparks live 0.5 seconds. After that the compound must be destroyed, which makes its Ref
    // false, and bob must have lost his child.
    StepSeconds(0.6);
    EXPECT_FALSE(compound || bob.GetTransform().Find("B")) << name;
    EXPECT_EQ(targets->empty(), name == "Group") << "only a group's children share the list";
  }
}

TEST_F(AttacksTest, AGroupThatListsItselfStillStartsTheOthers) {
  // The group's list names itself and A, with a single target between them, and A still has to be
  // running.
  const Ref<Transform> group = Play("Loop", ann, MakeTargets({bob}));
  EXPECT_TRUE(group->Find("A")->GetComponent<FightSCAttack>()->IsActive());
}

TEST_F(AttacksTest, ABallArcsToTheShipAndTellsItOnce) {
  const Vector3 hull{8, 0, 0};
  for (const bool isHit : {true, false}) {
    FightSCShip& ship = *Spawn(R"({"FightSCShip": {}})")->GetComponent<FightSCShip>();
    ship.GetTransform().SetPosition(hull);
    const EffectItem item = Take("Ball", fight->Owner());
    const Transform& ball = item->itemObj->GetTransform();
    ball.GetComponent<FightSCAttackBall>()->SetData(item, ann, ship, isHit, host->time + 1, 1);
    // Moves the ship after the shot was aimed. The ball keeps to the old place: halfway to x 8 it
    // is at 4, lifted 2 by its arc.
    ship.GetTransform().SetPosition({});

    StepSeconds(0.5);
    EXPECT_THAT(ball.Position(), IsAt(Vector3{4, 2, 0}));
    StepSeconds(0.6);
    EXPECT_EQ(Shows(ball, "Hit"), isHit);
    EXPECT_EQ(Shows(ball, "Miss"), !isHit);
    // After a hit the first question returns where the ball struck and the second the ship's own
    // position, so the stored place is used up by asking. A miss stores none.
    EXPECT_THAT(ship.GetHurtPosition(DamageSourceType::Attack), IsAt(isHit ? hull : Vector3()));
    EXPECT_THAT(ship.GetHurtPosition(DamageSourceType::Attack), IsAt(Vector3()));
    StepSeconds(1);
  }
}

TEST_F(AttacksTest, ExtrasShakeTheCameraAndDriftWithTheSea) {
  SeaMoveSpeed::SetSpeed({2, 0, 0});
  const Ref<SceneObject> splash = Spawn(R"({
    "FightSCMissHitMove": {"speed": [0, 9, 0], "useMeshOffsetAnimation": true},
    "FightSCCameraShock": {"delay": 0.3, "duration": 0.5, "strength": [1, 1, 0], "vibrato": 10}})");
  // The shock lasts from 0.3 to 0.8 seconds, and the camera is looked at before, during and after
  // it, at 0.2, 0.4 and 1. Small offsets up to 0.01 count as rest.
  const auto isShaken = [&] { return PositionOf(*fight->cameraFight).Length() > 0.01f; };

  StepSeconds(0.2);
  EXPECT_FALSE(isShaken());
  StepSeconds(0.2);
  EXPECT_TRUE(isShaken());
  StepSeconds(0.6);
  EXPECT_FALSE(isShaken());
  // One second at the sea's speed of 2 gives x 2. The height stays 0, so the effect's own speed of
  // 9 is not applied with useMeshOffsetAnimation on.
  EXPECT_THAT(splash->GetTransform().Position(), IsAt(Vector3{2, 0, 0}));
}

}  // namespace
}  // namespace velkor
