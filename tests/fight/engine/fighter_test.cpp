/*
 * Checks how a single fighter behaves over time: when it walks, whom it picks, when it attacks or
 * casts, and how statuses, attributes and its gauge change that. Most tests give the crew a long
 * range so that nobody walks, then run the battle for a stretch and read the reports. Fighters do
 * nothing in the first second, so runs that expect an action go beyond it. Statuses and gauges are
 * often set directly on the role between two runs, which puts the change at a known time.
 */
#include "tests/fight/engine/fight_test.h"

namespace velkor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Fighter : public FightTest {
 protected:
  /// An archer "a" against "x", who keeps still.
  FightSeamanData& Archer() {
    // With a range of 9 "x" has "a" within reach from the start and needn't walk, and without
    // skills it doesn't hit back.
    Theirs("x", 13).Range = 9;
    FightSeamanData& archer = Ours("a", 13);
    archer.Range = 9;
    // "main" has a row only in the tests that add one.
    archer.SkillData = {{"punch", 1}, {"main", 1}};
    return archer;
  }
};

TEST_F(Fighter, WaitsASecondWalksUpAndAttacks) {
  Ours("a", 9).SkillData = {{"punch", 1}};
  Theirs("x", 13).Range = 9;
  Start();
  Run(1);
  EXPECT_EQ(Types(), "");

  // Each step of the walk takes 0.5 s and the first starts after the opening second, so the second
  // is still under way at 1.9 s. The distance is 1 already, because a fighter holds its new cell
  // from the start of the move.
  Run(0.9f);
  const auto moves = Take<FightReportRoleMove>();
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].endTime, moves[0].time + 0.5f);
  EXPECT_EQ(Role("a").DistanceTo(Role("x")), 1);

  // The walk ends soon after 2 s, which leaves time for one punch of 100.
  Run(0.5f);
  EXPECT_EQ(Types(), "RoleHurt RoleAttack RoleCastSkill RoleSkillDone RoleHpMp");
  EXPECT_EQ(Role("a").mp, 12);
  EXPECT_EQ(Role("x").hp, 900);
}

TEST_F(Fighter, MeleePassesOverAnEnemyThatItCannotReach) {
  Ours("melee", 0);
  Ours("ranged", 1).Range = 2;
  Theirs("walled", 13);
  Theirs("far", 3);
  Start();
  // Summons fill the cells around "walled". With a range of 1 "melee" finds no free cell to strike
  // from and turns to "far", while "ranged" can hit across the ring.
  for (Hex cell : Role("walled").position.GetRing(1)) {
    battle->SummonFighter(Role("melee"), 1, cell, {}, "");
  }
  Run(kStep);
  EXPECT_EQ(Role("melee").target, &Role("far"));
  EXPECT_EQ(Role("ranged").target, &Role("walled"));
}

TEST_F(Fighter, DropsAHiddenTargetAndSkipsTheUnselectable) {
  Archer();
  Theirs("y", 9).Range = 9;
  Theirs("z", 1).Range = 9;
  Start();
  Teach("a", TriggerType::TargetChange, {Self(), Mark("changed")});
  Run(0.5f);
  Role("x").StatusChange(RoleStatus::Hide, 1);
  Role("y").StatusChange(RoleStatus::Unselected, 1);
  Run(1);
  EXPECT_EQ(Role("a").target, &Role("z"));
  EXPECT_EQ(Marks(), "changed");
  // An effect still finds the hidden "x", which the fighter itself has dropped. The unselectable
  // "y" is left out by both.
  EXPECT_EQ(Cast("a", {Do(Code::FindTarget, {1, 99})}), "x z");
}

TEST_F(Fighter, AttacksOnceAtSpeedZero) {
  Archer().AttackSpeed = 0;
  Start();
  Run(20);
  // The cooldown begins with the attack, so the first one goes ahead and the next is infinitely
  // far off.
  EXPECT_THAT(Take<FightReportRoleAttack>(),
              ElementsAre(testing::Field(&FightReportRoleAttack::attackCd, kInfinity)));
}

TEST_F(Fighter, ThePlayersCastOnlyOnCommandAndNotWhenSilenced) {
  AddSkill("main", SkillType::Main, TriggerType::None, {Mark("cast")});
  // More than the gauge of 100, so a missing cast is not for want of mp.
  Archer().CurMp = 150;
  Start();
  Run(1.5f);
  EXPECT_EQ(Marks(), "");

  battle->UseSkill(Role("a").id);
  Run(kStep);
  EXPECT_EQ(Marks(), "cast");
  // The cast empties the gauge, with nothing kept of the 50 above its limit.
  EXPECT_EQ(Role("a").mp, 0);

  Role("a").mp = 100;
  // A full gauge without a command for two seconds, then two more with automatic casting but
  // silenced. The empty marks below cover both stretches.
  Run(2);
  battle->SetAutoSkill(true);
  Role("a").StatusChange(RoleStatus::Silent, 1);
  Run(2);
  EXPECT_EQ(Marks(), "");
  Role("a").StatusChange(RoleStatus::Silent, -1);
  Run(1.1f);
  EXPECT_EQ(Marks(), "cast");
}

TEST_F(Fighter, AChannelledCastIsDoneAtItsEndUnlessBroken) {
  Archer();
  Start();
  // The channel holds back the hit behind it for 500 ms: nobody is hurt at 0.4 s, and the hit and
  // the end of the cast are both reported by 0.6 s.
  const Chain channel = {Enemies(), Do(Code::Channelling, {500}), Do(Code::Attack, {}, {"hit"})};
  Cast("a", channel);
  // Gains nothing, as the fighter is channelling; its mp is still 0 below.
  Role("a").AddMp(10);
  Run(0.4f);
  EXPECT_EQ(Types(), "RoleCastSkill RoleHpMp");
  EXPECT_EQ(Role("a").mp, 0);
  Run(0.2f);
  EXPECT_EQ(Types(), "RoleHurt RoleAttack RoleSkillDone");

  Cast("a", channel);
  // Dizziness breaks the channel, so neither the hit nor the end of the cast comes, even after 2
  // s.
  Role("a").StatusChange(RoleStatus::Dizz, 1);
  Run(2);
  EXPECT_EQ(Types(), "RoleCastSkill RoleHpMp RoleState");
}

TEST_F(Fighter, AChannelStartedAsAnotherEndsIsDoneInItsTurn) {
  Archer();
  Start();
  const Chain channel = {Enemies(), Do(Code::Channelling, {500}), Do(Code::Attack, {}, {"hit"})};
  AddSkill("second", SkillType::Passive, TriggerType::None, channel);
  Teach("a", TriggerType::SkillCast,
        {Do(Code::RunTimes, {1}), Do(Code::SkillCast, {}, {"second"})});
  Cast("a", channel);
  // Goes past the end of the first channel at 0.5 s. The second one, started about then, ends
  // during the next run.
  Run(0.6f);
  Take();
  Run(0.6f);
  std::vector<std::string> done;
  for (const auto& report : Take<FightReportRoleSkillDone>()) {
    done.push_back(report.skillId);
  }
  EXPECT_THAT(done, testing::Contains("second"));
}

TEST_F(Fighter, DoesNothingMoreOnceItsOwnBuffHasKilledIt) {
  AddRow(store.tables.dicBuffInfo, R"({"id": "doom", "trigger": 6, "damageId": "hit"})");
  // Less than the 100 that a "hit" takes, so the buff kills "a" the first time it strikes.
  Ours("a", 1).CurHp = 50;
  Ours("b", 2).Range = 20;
  Theirs("x", 1).Range = 20;
  Start();
  Run(1.1f);
  Cast("a", {Self(), Do(Code::BuffAdd, {}, {"doom"})});
  Run(1);
  EXPECT_THAT(Types(), Not(HasSubstr("RoleDie RoleAttack RoleMove")));
  EXPECT_TRUE(Role("a").IsDead());
  // A dead fighter must give up its cell, or it would block the way for the others.
  EXPECT_TRUE(Role("a").battleField->CheckMove(Role("a").position));
}

TEST_F(Fighter, PercentBonusesRoundUpInFloats) {
  FaceOff();
  // Bonuses are rounded up: 105 less 10.5 gives 95, and 101 plus 10.1 gives 112. 15% of 100 should
  // be 15 exactly, but comes out a hair above it in floats and gives 116.
  for (const auto& [base, percent, expected] :
       {std::array{105, -10, 95}, {101, 10, 112}, {100, 15, 116}}) {
    data.selfBattleData->seamanData[0].Attack = base;
    Start();
    Role("a").AttrChange("attack%", percent);
    EXPECT_EQ(Role("a").AttackPower(), expected);
  }

  FightRole& role = Role("a");
  role.AttrChange("hp%", 20);
  role.AttrChange("allDefense", 5);
  role.AttrChange("mpRestore%", 10);
  role.AddMp(12);
  // Raising the maximum to 1200 doesn't heal, so hp stays at 1000. The 12 mp grow by 10% to 13.2
  // and are rounded up to 14.
  EXPECT_THAT((std::array{role.HpMax(), role.hp, role.Defense(), role.MagicDefense(), role.mp}),
              ElementsAre(1200, 1000, 5, 5, 14));
}

TEST_F(Fighter, StatusesNestAndYieldToImmunities) {
  FaceOff();
  Start();
  FightRole& role = Role("a");
  role.AttrChange("dizz", 1);
  role.AttrChange("dizz", 1);
  role.AttrChange("dizz", -1);
  role.StatusChange(RoleStatus::ImmuneControl, 1);
  role.AttrChange("dizz", 1);
  std::vector<int> inForce;
  for (const auto& report : Take<FightReportRoleState>()) {
    if (report.state == RoleStatus::Dizz) inForce.push_back(report.stateNum);
  }
  // The count goes 1, 2, 1 and the status is in force each time. The fourth change comes under
  // immunity and is reported as 0, though the count has gone up.
  EXPECT_THAT(inForce, ElementsAre(1, 1, 1, 0));

  role.AttrChange("fly", 1);
  role.AttrChange("fly", -1);
  // No time has passed, so landing keeps the fighter from acting for 0.3 s.
  EXPECT_EQ(role.actionEndTime, 0.3f);
}

TEST_F(Fighter, AMalformedTagIsSkipped) {
  Ours("a", 0).Tag = "a,1;;b,x;c,2";
  Build();
  // The empty piece and "b,x" are each logged with the whole text, while "a,1" and "c,2" around
  // them are kept.
  EXPECT_EQ(log.Take(LogLevel::Error, "Error TagCreate 格式不匹配：a,1;;b,x;c,2"), 2);
  EXPECT_TRUE(Role("a").TagHas("a") && Role("a").TagHas("c", 2));
  EXPECT_FALSE(Role("a").TagHas("a", 2) || Role("a").TagHas("b"));
}

TEST_F(Fighter, AFullGaugeTakesNoMoreAndIsToldOnce) {
  FaceOff();
  Start();
  Teach("a", TriggerType::MpMax, {Self(), Mark("full")});
  // The first gain fills the gauge and fires the trigger. The other two change nothing and must
  // not fire it again.
  for (int gain : {100, 5, 5}) {
    Role("a").AddMp(gain);
  }
  EXPECT_EQ(Role("a").mp, 100);
  EXPECT_EQ(Marks(), "full");
}

TEST_F(Fighter, AnOverfullStartingGaugeCastsAtOnce) {
  AddSkill("main", SkillType::Main, TriggerType::None, {Enemies(), Mark("cast")});
  Ours("a", 13).Range = 9;
  FightSeamanData& x = Theirs("x", 13);
  x.Range = 9;
  x.CurMp = 150;
  x.SkillData = {{"main", 1}};
  Start();
  // The start doesn't cut the mp down to the gauge of 100. "x" is not on the player's side, so it
  // casts without a command.
  EXPECT_EQ(Role("x").mp, 150);
  Run(1.1f);
  EXPECT_EQ(Marks(), "cast");
}

TEST_F(Fighter, SilencedItStillAttacksAndDizzyItDoesNothing) {
  AddSkill("main", SkillType::Main, TriggerType::None, {Enemies(), Mark("cast")});
  Archer().CurMp = 100;
  Start();
  // With a full gauge and automatic casting on, only the silence holds the cast back.
  battle->SetAutoSkill(true);
  Role("a").StatusChange(RoleStatus::Silent, 1);
  Run(3);
  EXPECT_FALSE(Take<FightReportRoleAttack>().empty());

  Role("a").StatusChange(RoleStatus::Silent, -1);
  Role("a").StatusChange(RoleStatus::Dizz, 1);
  // Drops the attacks made while silenced, so that the next check sees the dizzy time alone.
  Take();
  Run(3);
  EXPECT_TRUE(Take<FightReportRoleAttack>().empty());
  EXPECT_EQ(Marks(), "");
}

TEST_F(Fighter, TheCurrentTargetIsTheOnlyOneOfTargetTypeZero) {
  Ours("a", 0);
  Theirs("x", 31);
  Theirs("y", 16);
  Start();
  // Set by hand before any step has run, so that the fighter's own choice plays no part.
  Role("a").target = &Role("x");
  EXPECT_THAT(Role("a").FindTarget(TargetType(0), RangeType(1), 1, Role("a")),
              ElementsAre(&Role("x")));
}

TEST_F(Fighter, ControlEndsNowAndImmunityHidesIt) {
  FaceOff();
  Start();
  // Moves the clock away from 0, so that the last check can tell the current time from a field
  // never set.
  Run(1);
  FightRole& role = Role("a");
  Teach("a", TriggerType::OutControl, {Self(), Mark("out")});
  role.StatusChange(RoleStatus::ImmuneControl, 1);
  role.AttrChange("dizz", 1);
  // Immunity hides the dizziness but still counts it. The change is marked, while "out" is missing
  // because no control has ended.
  EXPECT_FALSE(role.StatusCheck(RoleStatus::Dizz));
  EXPECT_EQ(Marks(), "dizz");

  role.StatusChange(RoleStatus::ImmuneControl, -1);
  // The count is now 2 with the one made under immunity. Taking one away leaves the 50 alone, and
  // taking the last ends the control and sets the end time to now.
  role.AttrChange("dizz", 1);
  role.actionEndTime = 50;
  role.AttrChange("dizz", -1);
  EXPECT_EQ(role.actionEndTime, 50);
  role.AttrChange("dizz", -1);
  EXPECT_EQ(role.actionEndTime, battle->Time());
}

}  // namespace
}  // namespace velkor
