/*
 * Spawns a ship or sea monster beside a second animated figure, "Part", and checks how it is hit,
 * acts out skills and sinks. Launch builds the pair and steps once, so the components have started
 * before a test calls them. Sinking slows the global time scale, so ExpectSunkTo follows directly
 * on Fail, checks the scale's return to 1, and only then the end of the drift.
 */
#include <set>

#include "fight/engine/duel/fight_composite.h"
#include "fight/scene/duel/fight_boss.h"
#include "fight/scene/duel/sea_monsters.h"
#include "platform/core/text.h"
#include "tests/fight/scene/duel/actors_fixture.h"

namespace velkor {
namespace {

class DuelShipsTest : public DuelActorsTest {
 protected:
  /// A ship with these components, and beside it a "Part".
  template <class T>
  Ref<T> Launch(const std::string& components) {
    // COMPONENTS is replaced by the text of the test, which can point at the second figure as
    // "../Part". The ship's z of 7 shows whether a place was worked out from the ship or from its
    // root.
    root = Spawn(ReplaceAll(R"({"children": [
      {"name": "Ship", "from": "Duel:Figure", "Transform": {"localPosition": [0, 0, 7]},
       "Animator": {"controller": "Duel:states"}, COMPONENTS},
      {"name": "Part", "from": "Duel:Figure", "Animator": {"controller": "Duel:states"},
       "FightBossAnimation": {"idle": "stand"}}]})",
                            "COMPONENTS", components));
    ship = At<Animator>(root, "Ship");
    part = At<Animator>(root, "Part");
    Step();
    return ship->GetComponent<T>();
  }

  // `seconds` is the length of the drift at normal speed. Call this straight after Fail, with no
  // step between, because the scale must still be 0.
  void ExpectSunkTo(Vector3 place, double seconds) {
    EXPECT_EQ(Time::Scale(), 0);
    StepSeconds(1.5);
    EXPECT_NEAR(Time::Scale(), 0.293, 0.02);
    StepSeconds(1.6);
    EXPECT_EQ(Time::Scale(), 1);
    // The slow motion has cost the drift nearly two seconds.
    StepSeconds(seconds - 1.4);
    EXPECT_TRUE(part->Owner().IsActive());
    StepSeconds(0.4);
    // The root drifts and not the ship, so everything beside the ship goes along. The part is
    // hidden at the end while the ship stays active.
    EXPECT_EQ(root->GetTransform().LocalPosition(), place);
    EXPECT_FALSE(part->Owner().IsActive());
    EXPECT_TRUE(ship->Owner().IsActive());
  }

  Ref<SceneObject> root;
  Ref<Animator> ship;
  Ref<Animator> part;
};

TEST_F(DuelShipsTest, BonesMarkCannonsAndPlacesToHit) {
  const auto actor = Launch<FightShipSpine>(R"("FightShipSpine": {})");
  EXPECT_EQ(Playing(ship), "walk");
  // Cannon 0 is the bone "firePoint1" at (1, 2), moved by the ship's z of 7. The figure has no
  // second such bone, so cannon 1 is an error.
  EXPECT_EQ(actor->GetWeaponPosition(0), (Vector3{1, 2, 7}));
  EXPECT_THAT([&] { actor->GetWeaponPosition(1); }, Fails("cannon 1"));
  EXPECT_EQ(actor->FirePlaces().size(), 1u);
  EXPECT_EQ(actor->LeakPlaces().size(), 1u);
  EXPECT_EQ(actor->GetHitPrefab()->name, "EnemyFire");
  EXPECT_EQ(actor->GetMissPrefab()->name, "Enemy_Miss0Hit");

  // The place to hit is drawn at random from three bones, and 50 draws make it all but certain
  // that each turns up.
  std::set<float> hits;
  for (int i = 0; i < 50; ++i) {
    hits.insert(actor->GetBallPosition(0).x);
    const Vector3 miss = actor->GetRandomMissPosition();
    // A miss lands 10 to 12 to either side and 5 to 7 before or behind the ship, hence the 7 taken
    // off z.
    EXPECT_NEAR(std::abs(miss.x), 11, 1);
    EXPECT_NEAR(std::abs(miss.z - 7), 6, 1);
  }
  EXPECT_THAT(hits, testing::ElementsAre(3, 4, 5));
}

TEST_F(DuelShipsTest, AShipSinksInSlowMotionWithoutItsDisasters) {
  const auto actor = Launch<FightShipSpine>(R"("FightShipSpine": {})");
  // The key is the type and the number joined by "_", which is how DisasterRemove finds "fire_2"
  // and leaves "fire_1" alone.
  const auto first = actor->dicDisaster["fire_1"] = SceneObject::Create("Fire");
  const auto second = actor->dicDisaster["fire_2"] = SceneObject::Create("Fire");
  actor->DisasterRemove("fire", 2);
  Step();
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);

  actor->Fail();
  ExpectSunkTo({10, 0, 0}, 3);
  EXPECT_FALSE(first);
  EXPECT_EQ(Playing(ship), "death");
}

TEST_F(DuelShipsTest, AShipThatGoesWhileSinkingGivesTheClockBack) {
  Launch<FightShip>(R"("FightShipSpine": {})")->Fail();
  // The ship goes while the time is slowed. Unless it restored the scale on its way out, the rest
  // of the game would stay slow or frozen.
  Destroy(root);
  Step(5);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DuelShipsTest, ABossAnimatesItsSkillWithOrWithoutARole) {
  // The two lists are matched by position: "shout" plays "roar", and "no action" has no partner.
  const auto boss = Launch<FightBoss>(R"("FightBoss": {"otherSkeleton": ["../Part"],
      "arrSkillId": ["shout", "no action"], "arrSkillAction": ["roar"]})");
  EXPECT_EQ(Playing(part), "walk");
  // The state calls CastSkill("shout") after 0.1 seconds, and the boss has no role yet. The
  // one-second "roar" is over by 1.5, and each figure returns to its own idle animation.
  ship->Play("cast");
  StepSeconds(0.5);
  EXPECT_EQ(Playing(ship), "roar");
  EXPECT_EQ(Playing(part), "roar");
  StepSeconds(1);
  EXPECT_EQ(Playing(ship), "walk");
  EXPECT_EQ(Playing(part), "stand");

  // The animation now repeats: at 1.5 seconds a single run would have ended.
  boss->PlayAnimation("roar", true);
  StepSeconds(1.5);
  EXPECT_EQ(Playing(ship), "roar");
  EXPECT_EQ(Playing(part), "roar");

  const auto role = boss->CreateComposite("boss", {.hp = 9}, "me", 1);
  role->listSkill.emplace_back("boss", "no action", 1, "", 0);
  role->AddDanger("fire", 1, 0, 9);
  role->StartFight();
  // A skill without an animation must still reach the role. The fire added above leaves no danger,
  // and the role has no weapons.
  boss->CastSkill("no action");
  EXPECT_EQ(role->listSkillCasting.size(), 1u);
  EXPECT_TRUE(role->listDanger.empty());
  EXPECT_TRUE(role->dicWeapont.empty());
}

TEST_F(DuelShipsTest, TheOctopusStrikesAndSinks) {
  const auto octopus = Launch<FightShip>(R"("FightMonsterOctopusSpine":
      {"skeletonAnimation": ".", "tentacleSkeletonAnimation": "../Part"})");
  ship->Play("lash");
  // The call comes at 0.1 seconds and the tentacle answers with "attack_R". The hit itself is a
  // delayed call, still pending at 0.6 and done by 0.8.
  StepSeconds(0.6);
  EXPECT_EQ(part->CurrentState(), "attack_R");
  EXPECT_TRUE(octopus->IsCallPending("AttackLeftHit"));
  StepSeconds(0.2);
  EXPECT_FALSE(octopus->IsCallPending());
  // The role is a temporary that lives to the end of this expression, long enough for the test of
  // its type.
  EXPECT_TRUE(dynamic_cast<FightCompositeBoss1*>(octopus->CreateComposite("", {}, "", 1).get()));

  octopus->Fail();
  ExpectSunkTo({10, -10, 0}, 10);
  EXPECT_EQ(ship->CurrentState(), "death");
}

TEST_F(DuelShipsTest, TheSharkSinksWithItsRiders) {
  const auto shark = Launch<FightShip>(
      R"("FightMonsterSharkSpine": {"skeletonAnimation": ".", "listSoldier": ["../Part"]})");
  EXPECT_EQ(shark->CreateComposite("", {}, "", 1)->weaponNum, 3);
  shark->Fail();
  // The shark plays its animation directly, while the rider is switched by the state of its
  // animator. Both happen in Fail itself, before any step.
  EXPECT_EQ(Playing(ship), "death");
  EXPECT_EQ(part->CurrentState(), "death");
  ExpectSunkTo({10, -5, 0}, 3);
}

TEST_F(DuelShipsTest, ScriptsCanMakeAStateRecord) {
  // A field that the script does not set, such as `cost`, starts at 0.
  StartLua();
  RunLua(R"(local buff = FightAttributionBuff()
            buff.id, buff.data2 = "rage", 2.5
            assert(buff.id == "rage" and buff.data2 == 2.5 and buff.cost == 0))");
}

}  // namespace
}  // namespace velkor
