/*
 * Drives a running ship battle with reports, direct hits and shots, then judges it by what the
 * scene shows: objects counted by name, animator states, labels and positions. A report from Raise
 * has its fields filled in first and takes effect at Deliver, while the fixture's own helpers
 * deliver at once. Both ships, the deck and the raider, come from the fixture. Timing hangs on
 * host->time, which some tests set by hand, and on stepped frames, which animations and flying
 * balls need.
 */
#include "fight/scene/attacks/cannon_balls.h"
#include "fight/scene/overlays/fight_damage_label.h"
#include "fight/scene/ship/alerts/ui_fight_weapon.h"
#include "fight/scene/ship/fight_directional_wave.h"
#include "fight/scene/ship/fight_sc_cannon_role.h"
#include "fight/scene/ship/fight_sc_monster_info.h"
#include "fight/scene/ship/fight_sc_ship_3d.h"
#include "fight/scene/ship/fight_sc_ship_spine.h"
#include "frame/load/load_tools.h"
#include "platform/animation/animator/animator.h"
#include "platform/canvas/text/text.h"
#include "platform/render/mesh_renderer.h"
#include "tests/fight/scene/ship/ship_battle_fixture.h"

namespace velkor {
namespace {

using Source = DamageSourceType;

class Ships : public ShipBattleTest {
 protected:
  FightSCShip3D& Raider() { return *fight->FindActor<FightSCShip3D>("raider"); }

  /// The label that such a hurt shows.
  FightDamageLabel& Hurt(FightSCShip& ship, Source source,
                         FightDamageType type = FightDamageType::Physical, bool isCrit = false) {
    // The hurt goes straight to ShowHurt, past any report, so the ship's hp plays no part. The new
    // label is taken from the end of the list, which holds just while FindAll lists the newest
    // last.
    FightReportRoleHurt hurt;
    hurt.hurt = 7;
    hurt.isHit = true;
    hurt.isCrit = isCrit;
    hurt.source = source;
    hurt.damageType = type;
    ship.ShowHurt(hurt);
    return *SceneObject::FindAll<FightDamageLabel>().back();
  }

  // The flight is planned to last one second of host time, from now to now + 1, so a test that
  // waits for the hit must step a little longer than that.
  void Shoot(const std::string& cannon, FightSCRole& target) {
    FightDamageInfo shot;
    shot.Resources = "Ball";
    fight->FindActor(cannon)->AttackShow(shot, host->time, host->time + 1, true, target);
  }
};

TEST_F(Ships, CannonsTakeTheStationsInOrderUntilNoneIsFree) {
  // Port and starboard already hold the deck's two stations, so this third cannon gets no actor.
  AddCannon("spare", "ann");
  AddCannon("stranger", "nobody", "them");

  EXPECT_EQ(deck->listCannon[0]->roleId, "port");
  EXPECT_TRUE(deck->listCannon[1]->isPlayer);
  EXPECT_EQ(deck->listCannon[1]->roleAnimator->CurrentState(), "fire1") << "the stand-in gunner";
  EXPECT_FALSE(fight->FindActor("spare"));
  EXPECT_FALSE(fight->FindActor("stranger"));
  EXPECT_EQ(fight->FindActor<FightSCCannon>("bow")->ship.Get(), &Raider());
}

TEST_F(Ships, ReportsAboutWhatTheSceneLacksAreSkipped) {
  Fault("unknown", CannonEvent::CannonBroken, 5);
  Raise<FightReportCannonEvent>("port").battlefieldId = 3;
  Raise<FightReportCannonInfo>("unknown");
  Raise<FightReportShipEvent>("port");
  Raise<FightReportShipEventDone>("deck");
  Rescue(1, ShipEvent::Fire);
  // Points are indexed from 0, so with two of them index 2 is the first one out of range. Unlike
  // the other reports here, this one is expected to log an error.
  Accident(2, ShipEvent::Fire);

  EXPECT_EQ(log.Take(LogLevel::Error, "no accident point 2"), 1);
  // Counts cannot be negative, so a sum of 0 proves that no rescuer, marker or fire was made.
  EXPECT_EQ(Count("NPC_30011") + Count("UIFight") + Count("DeckBroken01"), 0);
}

TEST_F(Ships, TheKindOfDamageChoosesTheLabel) {
  using Type = FightDamageType;
  // A critical hit changes the label for an attack alone: the skill rows with isCrit set get an
  // ordinary label without the "#". Hp and Mp turn the sign to plus, since they give instead of
  // take.
  const std::tuple<Source, Type, bool, const char*, const char*> cases[] = {
      {Source::Attack, Type::Physical, false, "FightDamageLabel", "-7"},
      {Source::Attack, Type::Physical, true, "FightDamageCritLabel", "-7#"},
      {Source::Skill, Type::Physical, true, "FightDamageDebuffLabel", "-7"},
      {Source::Skill, Type::Hp, false, "FightDamageRestoreLabel", "+7"},
      {Source::Skill, Type::Mp, false, "FightDamageSkillLabel", "+7"},
      {Source::Skill, Type::Magic, true, "FightDamageLabel", "-7"},
  };
  for (const auto& [source, type, isCrit, asset, text] : cases) {
    const FightDamageLabel& label = Hurt(Raider(), source, type, isCrit);
    EXPECT_EQ(label.Owner().name, asset);
    EXPECT_EQ(label.txt->GetText(), text);
    EXPECT_EQ(label.GetTransform().LocalScale(), kOne * 2);
  }
}

TEST_F(Ships, NumbersRiseFromTheHitsInOrderAndFromTheFireThatBurned) {
  Accident(1, ShipEvent::Fire);
  deck->Hurt({-4, 0, 0}, true);
  deck->Hurt({9, 0, 0}, false);
  deck->Hurt({6, 0, 0}, true);
  Raise<FightReportShipEventAttack>("deck").eventIndex = 1;
  Deliver();

  // Attack labels use up the recorded hits oldest first: -4, then 6, then 0 once none is left. The
  // hit at 9 was passed with false and leaves no place for a label. The fire at point 1, x = 3,
  // serves one ShipEvent label, and the next falls back to 0. The Skill label comes first to show
  // that it takes no hit from the queue.
  const std::pair<Source, float> expected[] = {{Source::Skill, 0},     {Source::Attack, -4},
                                               {Source::ShipEvent, 3}, {Source::ShipEvent, 0},
                                               {Source::Attack, 6},    {Source::Attack, 0}};
  for (const auto& [source, x] : expected) {
    EXPECT_EQ(Hurt(*deck, source).GetTransform().Position().x, x);
  }
}

TEST_F(Ships, ABallFliesFromTheMuzzleToAHitPointOfTheScaledModel) {
  Shoot("starboard", Raider());
  EXPECT_EQ(SceneObject::Find("WeaponFire")->GetTransform().Position(), (Vector3{5, 1, 2}));
  EXPECT_EQ(deck->listCannon[1]->animator->CurrentState(), "fire");
  // The muzzle flash is there at once but the ball comes some frames later, so the test waits for
  // it before it times the flight.
  ASSERT_TRUE(StepUntil([] { return bool(SceneObject::FindFirst<FightSCAttackBall>()); }));
  StepSeconds(1.1);
  // The model's hit point is 1 above its origin; the scale of 2 makes that 2, and 69 is the
  // raider's own z.
  EXPECT_EQ(Raider().GetHurtPosition(Source::Attack), (Vector3{0, 2, 69}));
}

TEST_F(Ships, ABallAtWhatIsNoShipGoesBackToItsPool) {
  Shoot("bow", *deck);
  ASSERT_TRUE(StepUntil([] { return Count("Ball") == 1; }));
  // This target is a cannon, not a ship, so the second ball must not remain beside the first one.
  Shoot("bow", *deck->listCannon[0]);
  Step(10);
  EXPECT_EQ(Count("Ball"), 1);
}

TEST_F(Ships, TheGunnerLightsTheFuseOnceInTheSecondBeforeEachShot) {
  const FightSCCannonRole& station = *deck->listCannon[0];
  EXPECT_FALSE(station.ui->GetNextFireLeftTime());

  // With the host paused, the time stays at the values set below while frames are stepped for the
  // animators.
  host->isPaused = true;
  host->time = 16;
  auto& info = Raise<FightReportCannonInfo>("port");
  info.lastFireTime = 10;
  info.fireCD = 4;
  Deliver();
  // Shots fall at 10, 14, 18 and so on, so at 16 the next one is 2 seconds off, too early for the
  // fuse.
  EXPECT_EQ(station.ui->GetNextFireLeftTime(), 2);
  EXPECT_EQ(station.roleAnimator->CurrentState(), "fire1");

  // Now 0.5 seconds are left, inside the last second, so the fuse is lit. After the animation the
  // gunner is idle again although the shot is still due, which shows that the fuse is not lit
  // twice for one shot.
  host->time = 17.5;
  Step();
  EXPECT_EQ(station.roleAnimator->CurrentState(), "fire3");
  StepSeconds(0.3);
  EXPECT_EQ(station.roleAnimator->CurrentState(), "fire1");

  host->time = 18.5;
  Shoot("port", Raider());
  // The shot was made half a second late, yet the next is due at 18 + 4 = 22, not at 22.5: the
  // schedule counts from the planned time, so lateness does not add up. At 21.5 the fuse is lit
  // anew.
  EXPECT_EQ(station.ui->GetNextFireLeftTime(), 3.5);
  host->time = 21.5;
  Step();
  EXPECT_EQ(station.roleAnimator->CurrentState(), "fire3");
}

TEST_F(Ships, ABrokenGunStaysSoUntilItsNextSchedule) {
  const FightSCCannonRole& station = *deck->listCannon[0];
  Fault("port", CannonEvent::CannonBroken, 16);
  EXPECT_EQ(station.animator->CurrentState(), "broken");
  EXPECT_FALSE(station.ui->objInfo->IsActive());

  // The new schedule ends the broken state and brings the info panel back; the test does not wait
  // out the 16 seconds of the fault.
  Raise<FightReportCannonInfo>("port").fireCD = 4;
  Deliver();
  EXPECT_EQ(station.animator->CurrentState(), "brokenStop");
  EXPECT_TRUE(station.ui->objInfo->IsActive());
}

TEST_F(Ships, AFireShowsOnceHoweverOftenItGrows) {
  Accident(1, ShipEvent::Fire);
  Accident(1, ShipEvent::Fire);
  Accident(0, ShipEvent::Leak);
  EXPECT_EQ(Count("DeckBroken01"), 1);
  EXPECT_EQ(Count("UIFightShipEvent"), 2);

  // Ending the event at point 1 must take away the fire and its marker but leave the leak at point
  // 0 with its own.
  Raise<FightReportShipEventDone>("deck").index = 1;
  Deliver();
  EXPECT_EQ(Count("DeckBroken01"), 0);
  EXPECT_EQ(Count("ShipLeak"), 1);
  EXPECT_EQ(Count("UIFightShipEvent"), 1);
}

TEST_F(Ships, TheWeakerAnEnemyTheLikelierItBurnsButOnlyOnceAPoint) {
  constexpr int kHits = 1000;
  int burning = 0;
  // At first the ship is as whole as it came, though nothing has reported its hp yet.
  for (const auto& [hp, chance] : {std::pair(-1, 0.2), std::pair(0, 0.4)}) {
    if (hp >= 0) Raider().SetHp(hp);
    // A point can burn once, so i and hp make a new point of each hit. Of 1000 hits about 200
    // should burn at first and 400 more at 0 hp, give or take 50. The hits passed with false must
    // start no fire; if they did, the count would be about double.
    for (int i = 0; i < kHits; ++i) {
      Raider().Hurt({float(i), float(hp), 0}, true);
      Raider().Hurt({float(i), float(hp), 1}, false);
    }
    EXPECT_NEAR(Count("Enemy_Burn_Burn") - burning, kHits * chance, 50);
    burning = Count("Enemy_Burn_Burn");
  }
  // At a chance of 0.4 a hundred hits on one point are practically certain to start a fire, and
  // the point then refuses a second.
  for (int i = 0; i < 100; ++i) {
    Raider().Hurt({-1, -1, -1}, true);
  }
  EXPECT_EQ(Count("Enemy_Burn_Burn"), burning + 1);
}

TEST_F(Ships, AnEnemyHasFoamAndSinksBurning) {
  EXPECT_EQ(Count("Enemy_ShipWave0"), 1);
  Raise<FightReportRoleDie>("raider", "them");
  Deliver();
  EXPECT_EQ(Count("Ship_Burn"), 1);
  EXPECT_EQ(Raider().monsterInfo->animators[0]->CurrentState(), "Die");
}

TEST_F(Ships, ABossLoadsItsModelAndAnIslandKeepsItsOwn) {
  FightSCModelShip& boss =
      *Spawn(R"({"FightSCShipBoss": {"rootShip": "."}})")->GetComponent<FightSCShipBoss>();
  const Ref<SceneObject> land = LoadTools::LoadGameObject("ShipModel", "raider");
  FightSCModelShip& island = *land->AddComponent<FightSCShipIsland>();
  // The island sits on a model that is already loaded, so its monsterInfo is wired by hand before
  // LoadShip, where the boss gets a model from the load.
  island.monsterInfo = land->GetComponent<FightSCMonsterInfo>();

  for (const auto& [ship, scale] : {std::pair(&boss, 2), std::pair(&island, 1)}) {
    ship->LoadShip("raider");
    Step();
    EXPECT_EQ(ship->GetHitPosition(true), kUp * scale);
    EXPECT_EQ(ship->AddRole("gun", "")->ship.Get(), ship);
    ship->Die();
    EXPECT_EQ(ship->monsterInfo->animators[0]->CurrentState(), "Die");
  }
  EXPECT_EQ(Count("Enemy_ShipWave0"), 3) << "one each, and the raider's";
  EXPECT_EQ(Count("Ship_Burn"), 2);
}

TEST_F(Ships, AHurtCountsEvenWithoutItsLabel) {
  auto& hurt = Raise<FightReportRoleHurt>("raider", "them");
  hurt.isHit = true;
  hurt.damageType = FightDamageType::Hp;
  hurt.hp = 60;
  // The bundle is emptied on disk and then unloaded, because a loaded copy would still provide the
  // label. The delivery then ends in an exception, and the hp of 60 shows that it was stored
  // before the label was tried.
  Install("Fight3D", {});
  LoadTools::UnLoadAssetsBundle("fight3d");
  Deliver();
  log.Take(LogLevel::Error, "FightDamageRestoreLabel");
  EXPECT_EQ(log.Take(LogLevel::Exception, "FightDamageRestoreLabel"), 1);
  EXPECT_EQ(Raider().hp, 60);
}

TEST_F(Ships, AFlatShipFiresFromItsPointsInTurn) {
  const Ref<SceneObject> model = LoadTools::LoadGameObject("ShipModel", "raider");
  FightSCShipSpine& ship = *model->AddComponent<FightSCShipSpine>();
  // With no modelPosition there are no points to fire from, and the shot starts at x = 0.
  EXPECT_EQ(ship.Fire("", 0, 0).x, 0);

  ship.modelPosition = model->GetComponent<FightSCMonsterInfo>();
  ship.modelPosition->listCannon.push_back({model->GetComponent<Animator>()});
  EXPECT_EQ(ship.Fire("", 0, 0).x, 2);
  EXPECT_EQ(ship.Fire("", 0, 0).x, 1);
  EXPECT_EQ(model->GetComponent<Animator>()->CurrentState(), "fire");
}

TEST_F(Ships, ADeckKeepsItsSkinWhenTheNewOneIsMissing) {
  // Pine replaces Oak, but the failed third load must leave Pine in place. The step that follows
  // gives the replaced model time to go.
  for (const char* skin : {"Oak", "Pine", "Missing"}) {
    deck->LoadShip(skin);
  }
  Step();
  log.Take(LogLevel::Error, "Missing");
  EXPECT_EQ(Count("Oak"), 0);
  EXPECT_EQ(deck->shipModel->name, "Pine");
}

TEST_F(Ships, TheWaveRunsAlongItsSheetAndFadesAcrossIt) {
  // With no sheet in the scene the sea is flat.
  EXPECT_EQ(FightDirectionalWave::GetHeight({}), 0);
  const Ref<SceneObject> sheet = Spawn(R"({
    "Transform": {"localPosition": [10, 0, 0]},
    "FightDirectionalWave": {"width": 5, "height": 4, "gridSize": 2, "amplitude": 1}})");
  Step();

  EXPECT_EQ(sheet->GetComponent<MeshRenderer>()->mesh->Triangles().size(), 6u * 4 * 3);
  // The point lies 4.5 along x from the sheet's origin, where fading leaves half of the amplitude
  // of 1. The phase moves with unscaled time, so both sides must be read in the same frame.
  EXPECT_FLOAT_EQ(FightDirectionalWave::GetHeight({14.5f, 0, 2}),
                  0.5f * std::sin(3 - Time::Unscaled()));
  // These lie past one side, short of the other and at infinity, which must give 0 and not a NaN
  // from the sine.
  for (const float outside : {18.0f, 5.0f, kInfinity}) {
    EXPECT_EQ(FightDirectionalWave::GetHeight({outside, 0, 0}), 0);
  }
}

}  // namespace
}  // namespace velkor
