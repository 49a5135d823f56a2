/*
 * Plays ship fights and checks cannons, hazards on board and sinking, by way of the reports and
 * the roles' hp and mp. A test first sets up hazard rows, crew and skills, because Start builds
 * the fight from them, and then drives it with HitOurShip, the battle's clear calls and Run. Take
 * empties the report list, so a check sees what has come since the one before.
 */
#include "fight/engine/roles/fight_role_ship.h"
#include "tests/fight/engine/fight_test.h"

namespace velkor {
namespace {

using testing::ElementsAre;

class Ships : public FightTest {
 protected:
  void SetOdds(const std::string& hazard) {
    AddRow(store.tables.dicFireFightInfo, R"({"FightNum": 1, "FightType": ")" + hazard + "\"}");
  }

  void Start() { FightTest::Start(FightTypeCode::Ship); }
  // The cast to a reference throws if the role "us" is not a ship, as in a crew fight.
  FightRoleShip& OurShip() { return dynamic_cast<FightRoleShip&>(Role("us")); }
  void HitOurShip(int hurt) {
    OurShip().DoHurt(hurt, false, DamageSourceType::Attack, FightDamageType::Physical);
  }
};

TEST_F(Ships, ACannonEmptiesItsMagazineReloadsAndFiresFive) {
  Ours("a", 0);
  data.enemyBattleData->shipData->Armor = 100;
  Start();
  Run(8);
  // Against an armour of 100 a shot takes 50 from a hull of 10000, so four shots leave 9800. Shots
  // before the first reload vary between one and four, which is why the mp is checked against the
  // count, 5 for each.
  const int shots = (10000 - Role("them").hp) / 50;
  EXPECT_THAT(shots, testing::AllOf(testing::Ge(1), testing::Le(4)));
  EXPECT_EQ(Role("a").mp, 5 * shots);
  const auto reload = Take<FightReportCannonEvent>().at(0);
  EXPECT_EQ(reload.endTime, reload.time + 12);

  // Ends the reload ahead of its 12 seconds. The magazine is then full, and 15 seconds are enough
  // to fire its five shots.
  battle->EventCannonClear(Role("a").id, CannonEvent::CannonBall);
  Run(0.5f);
  EXPECT_EQ(Types(), "CannonEventDone CannonInfo");
  Run(15);
  EXPECT_EQ(Take<FightReportRoleAttack>().size(), 5u);
  Run(4);
  EXPECT_EQ(Take<FightReportCannonInfo>().at(0).time, 0);
}

TEST_F(Ships, AHitAngersOneCannonAndMayBreakIt) {
  SetOdds("Fault");
  Ours("a", 0);
  Ours("b", 0);
  Start();
  HitOurShip(1250);
  // Either cannon may be the one that gains, so the test looks at the sum.
  EXPECT_EQ(Role("a").mp + Role("b").mp, 25);
  const auto fault = Take<FightReportCannonEvent>().at(0);
  EXPECT_EQ(std::pair(fault.eventType, fault.endTime), std::pair(CannonEvent::CannonBroken, 16.0f));

  // Stops one second short of the fault's end at 16, so the broken cannon must not appear among
  // the shots.
  Run(15);
  for (const auto& shot : Take<FightReportRoleAttack>()) {
    EXPECT_NE(shot.roleId, fault.roleId);
  }
}

TEST_F(Ships, ACannonCastsOnlyIfItsListNamesAMainSkill) {
  AddSkill("main", SkillType::Main, TriggerType::None, {Mark("main")});
  AddSkill("volley", SkillType::Gunnery, TriggerType::None,
           {Do(Code::FindTargetShip), Mark("volley")});
  data.enemyBattleData->shipData->SkillData = {{"main", 1}, {"volley", 1}};
  FightSeamanData& gunner = Theirs("x", 0);
  gunner.CurMp = 100;
  gunner.SkillData = {{"volley", 1}};
  // At first the gunner lists just "volley" and nothing is cast, though the ship has both skills.
  // With "main" added to the gunner's list the cannon casts "volley", and the mark of "main" still
  // does not appear. The entry opens the way to casting and is not itself cast.
  for (const char* marks : {"", "volley"}) {
    Start();
    Run(10);
    EXPECT_EQ(Marks(), marks);
    gunner.SkillData.push_back({"main", 1});
  }
}

TEST_F(Ships, AFireGrowsAndBurnsUntilNineSecondsAfterTheRescue) {
  Start();
  OurShip().EventAdd(ShipEvent::Fire);
  Run(4);
  // The one fire has index 0, so -1, 7 and 1 name no event and must be ignored. The second 0 meets
  // a fire that is already being put out and adds no second rescue.
  for (int index : {-1, 7, 1, 0, 0}) {
    battle->EventShipClear(OurShip().id, index);
  }
  Run(20);

  std::vector<std::string> story;
  for (const auto& report : Take()) {
    const auto* hurt = dynamic_cast<const FightReportRoleHurt*>(report.get());
    if (report->Is(ReportType::ShipEventAttack)) continue;
    story.push_back(
        fmt::format("{:.0f} {}", report->time, hurt ? std::to_string(hurt->hurt) : report->type));
  }
  // The fire burns every 3 seconds and grows every 5: it takes 100 at 3, 300 at 6 and 9, and 500
  // at 12. The rescue at 4 stops neither, and the fire ends at 4 + 9 = 13.
  EXPECT_THAT(story, ElementsAre("0 ShipEvent", "3 100", "4 ShipEventRescue", "5 ShipEvent",
                                 "6 300", "9 300", "10 ShipEvent", "12 500", "13 ShipEventDone"));
}

TEST_F(Ships, HoldSevenEventsAndSinkOnce) {
  SetOdds("WaterLeak");
  Start();
  // Nine hits would bring nine leaks, but the ship takes no more than seven. Together they cost
  // 9900 hp.
  for (int i = 0; i < 9; ++i) {
    HitOurShip(1100);
  }
  EXPECT_EQ(Take<FightReportShipEvent>().size(), 7u);

  Run(4);
  HitOurShip(1);
  const FightReports reports = Take();
  ASSERT_EQ(reports.size(), 10u);
  const auto& over = dynamic_cast<const FightReportGameOver&>(*reports[3]);
  // The hull is not held at zero: the report gives the ship's hp as -0.04.
  EXPECT_EQ(std::pair(over.playerId, over.playerShipHp), std::pair(std::string("them"), -0.04f));
  // Six event reports fill the rest of the ten. Neither these nor the later hit of 1 hurts the
  // sunk ship or ends the fight again.
  for (size_t i = 4; i < reports.size(); ++i) {
    EXPECT_TRUE(reports[i]->Is(ReportType::ShipEventAttack)) << reports[i]->type;
  }
}

TEST_F(Ships, ASummonsDeathEndsNothing) {
  Ours("a", 0);
  Start();
  // Summons a role and removes it within one cast, so its death is the one reported.
  Cast("a", {Do(Code::SummonRole, {50}, {"", ""}), Do(Code::SummonClear, {}, {""})});
  EXPECT_EQ(Take<FightReportRoleDie>().size(), 1u);
  EXPECT_FALSE(battle->IsEnd());
}

TEST_F(Ships, TheTutorialStagesOneReloadAndOneFireInAProcess) {
  for (const char* hazard : {"Fault", "Fire", "WaterLeak"}) {
    SetOdds(hazard);
  }
  Ours("a", 0);
  Ours("b", 0);
  // The first fight must stage one event of either kind and the second none, although the hazard
  // rows are still there. The memory of having staged them therefore has to outlive a Build.
  for (const size_t staged : {1u, 0u}) {
    Build(FightTypeCode::Ship);
    // The symbol goes into the new battle, so it is set after Build and before PrepareFight.
    battle->symbols.insert("guide");
    battle->PrepareFight();
    battle->StartBattle();
    HitOurShip(1);
    Run(2);
    EXPECT_EQ(Take<FightReportCannonEvent>().size(), staged);

    Run(9);
    HitOurShip(1);
    HitOurShip(1);
    EXPECT_EQ(Take<FightReportShipEvent>().size(), staged);
  }
}

}  // namespace
}  // namespace velkor
