/*
 * Plays fights through the fixture and checks what they report, above all who wins and when. A
 * test fills the data with Ours and Theirs, then calls Build, or Start to have the fight under
 * way, and acts through Cast, Role and Run. Take and Types read the reports and also use them up,
 * so each check sees just what came after the one before it.
 */
#include <set>

#include "tests/fight/engine/fight_test.h"

namespace velkor {
namespace {

using Battle = FightTest;
using testing::ElementsAre;
using testing::Field;

// Ids count up in the order of introduction: ships 0 and 1, fighters 2 and 3, teams 4 and 5. The
// fighter "a" is introduced with the full 1000 although its CurHp is 400.
TEST_F(Battle, IntroducesShipsFightersAndTeamsInThatOrder) {
  Ours("a", 0).CurHp = 400;
  Theirs("x", 3);
  Build();

  std::vector<std::string> lines;
  for (const auto& role : Take<FightReportFightOnBattlefield>()) {
    lines.push_back(fmt::format("{} {} {} {}/{} {}", role.id, role.playerId, role.roleId, role.hp,
                                role.mp, Hex::FromArray(role.position).ToString()));
  }
  EXPECT_THAT(lines, ElementsAre("0 us id_3 0/0 (0,0,0)", "1 them id_6 0/0 (0,0,0)",
                                 "2 us id_2 1000/100 (3,-6,3)", "3 them id_5 1000/100 (-3,5,-2)",
                                 "4 us us 0/100 (0,0,0)", "5 them them 0/100 (0,0,0)"));
  battle->StartBattle();
  EXPECT_EQ(Types(), "GameStart RoleHpMp");
}

TEST_F(Battle, RefusesBadInputByName) {
  const auto spoil = [&](auto change, FightTypeCode type = FightTypeCode::Crew) {
    // Copies the data when spoil is called, which is why FaceOff comes before the checks. Each
    // check changes its own copy, so no spoiled field reaches the next.
    return [=, spoilt = data]() mutable {
      change(spoilt);
      FightStore store;
      BattleComposite(type, spoilt, store);
    };
  };
  const auto check = [](auto build, const std::string& text) {
    EXPECT_THAT(std::function<void()>(build), Fails(text));
  };
  FaceOff();
  check(spoil([](FightData& d) { d.enemyBattleData.reset(); }), "enemyBattleData is missing");
  check(spoil([](FightData& d) { d.enemyBattleData->userData.userID = "us"; }), "userID");
  check(spoil([](FightData& d) { d.selfBattleData->seamanData[0].Position = 32; }),
        "selfBattleData.seamanData[0].Position");
  // One more than the enemy's 31 sites. Our own side does take 32, as the next test shows.
  check(spoil([](FightData& d) { d.enemyBattleData->seamanData.resize(32); }),
        "enemyBattleData.seamanData: 32 crew for 31 sites");
  check(spoil([](FightData& d) { d.selfBattleData->shipData.reset(); }, FightTypeCode::Ship),
        "selfBattleData.shipData");
}

TEST_F(Battle, CrewWhoAskForOneSiteFillTheDeck) {
  for (int i = 0; i < 32; ++i) {
    Ours("a", 0);
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    Build();
    std::set<std::vector<int>> cells;
    for (const auto& role : Take<FightReportFightOnBattlefield>()) {
      // Ships and teams are introduced too and have to be left out. The set drops repeats, so 32
      // entries mean that no two fighters share a cell.
      if (role.roleType == RoleType::Fighter) cells.insert(role.position);
    }
    ASSERT_EQ(cells.size(), 32u);
  }
}

TEST_F(Battle, EndsAtTheStartWithoutEnemyCrew) {
  // The first round has no crew at all and nobody wins. The crew member added at its end makes the
  // second round ours.
  for (const std::string winner : {"", "us"}) {
    Build();
    battle->StartBattle();
    EXPECT_THAT(Take<FightReportGameOver>(), ElementsAre(Field(&FightReport::playerId, winner)));
    Ours("a", 0);
  }
  Start(FightTypeCode::Ship);
  EXPECT_TRUE(battle->isFight);
}

TEST_F(Battle, TheTimeLimitGoesToTheEnemy) {
  Ours("a", 0).CurMp = 20;
  Ours("b", 1).CurHp = 500;
  Theirs("x", 0).CurHp = 700;
  Theirs("y", 1);
  Start();
  Role("x").DoHurt(50, false, DamageSourceType::Skill, FightDamageType::Physical);
  Role("y").DoHurt(30, false, DamageSourceType::Skill, FightDamageType::Physical);
  Run(100);

  // Adds up the steps in float, as the expected time has to match exactly. The sum passes 90 by
  // whole steps and with rounding, so a plain 90 would not do.
  float clock = 0;
  while (clock < 90) {
    clock += kStep;
  }
  const auto over = Take<FightReportGameOver>();
  ASSERT_EQ(over.size(), 1u);
  EXPECT_EQ(over[0].time, clock);
  EXPECT_EQ(over[0].playerId, "them");
  EXPECT_EQ(over[0].playerShipHp, -1);
  // Name, share of health and energy for each of our crew: "b" has 500 of 1000, hence 0.5.
  EXPECT_EQ(over[0].crewHps, "a,1,20,b,0.5,0");
  EXPECT_EQ(over[0].enemyHurt, "x,50,y,30");

  // Even with the flag set again, the fight must not report a second end.
  battle->isFight = true;
  Run(1);
  EXPECT_EQ(Types(), "");
}

TEST_F(Battle, HasOneEndAndOneDeathForEachRole) {
  FaceOff();
  Start();
  // The first kill ends the fight, and the second finds its target already dead and reports
  // nothing. The caster's own death then gives a RoleDie but no further GameOver.
  Cast("a", {Enemies(), Do(Code::Kill), Do(Code::Kill), Self(), Do(Code::Kill)});
  EXPECT_THAT(Types(), testing::StartsWith("RoleDie GameOver RoleDie RoleCastSkill"));
}

TEST_F(Battle, SummonsDoNotKeepASideInIt) {
  FaceOff();
  Start();
  Cast("a", {Do(Code::SummonRole, {50}, {"", ""})});
  // The summoned role is still there, yet the side has lost with its last real fighter.
  Role("a").Die();
  EXPECT_EQ(Take<FightReportGameOver>().at(0).playerId, "them");
}

TEST_F(Battle, TeamsHearThePreparationButNotTheStart) {
  AddSkill("prepare", SkillType::Passive, TriggerType::PrepareFight, {Enemies(), Mark("prepare")});
  AddSkill("start", SkillType::Passive, TriggerType::Start, {Enemies(), Mark("start")});
  AddSkill("fleet", SkillType::Fleet, TriggerType::PrepareFight, {Enemies(), Mark("fleet")});
  data.selfBattleData->teamSkills = {{"prepare", 1}, {"start", 1}, {"fleet", 1}};
  FaceOff();
  Build();
  battle->PrepareFight();
  battle->StartBattle();
  // The "start" skill stays silent at StartBattle, and so does the Fleet skill, although it shares
  // its trigger with "prepare".
  EXPECT_EQ(Marks(), "prepare");
}

TEST_F(Battle, TheLastDeathInTheFinalStepWinsOverTheTimeLimit) {
  Ours("a", 0);
  Theirs("x", 0).CurHp = 50;
  Start();
  float clock = 0;
  int steps = 0;
  while (clock < 90) {
    clock += kStep;
    ++steps;
  }
  // Stops one step before the limit, so that the hit and the time limit meet in the last step.
  Run(kStep * static_cast<float>(steps - 1));
  Take();
  // Lands within the step that reaches the limit.
  Cast("a", {Enemies(), Do(Code::Attack, {10}, {"hit"})});
  Run(kStep);
  const auto over = Take<FightReportGameOver>();
  ASSERT_EQ(over.size(), 1u);
  // The time equals the limit's, so both ends were due in the same step, and the death was the one
  // that counted.
  EXPECT_EQ(std::pair(over[0].playerId, over[0].time), std::pair(std::string("us"), clock));
}

}  // namespace
}  // namespace velkor
