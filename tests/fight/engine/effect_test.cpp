/*
 * Drives the effect chains of skills step by step and compares the reports and errors they leave
 * with exact strings and numbers. A chain goes in through `Cast`, which runs it at once, or
 * through `Teach`, which leaves it waiting for its trigger. `Mark` actions in the chain then show
 * how far it got and how often. Nothing moves in time until `Run` is called, so what is checked
 * straight after a cast happened inside that cast. Taking reports empties the shared list, so each
 * expectation sees only what came after the last one that took them.
 */
#include "fight/engine/roles/fight_skill.h"
#include "tests/fight/engine/fight_test.h"

namespace velkor {
namespace {

// Each test begins with "a" facing "x" in a battle that is already running at time 0. Crew
// enlisted later in a test joins only at the next `Start`.
class Effects : public FightTest {
 protected:
  Effects() {
    FaceOff();
    Start();
  }

  /// What a passive effect of "a" marks when it is triggered that many times.
  std::string MarksOf(Chain chain, int times) {
    // A new battle drops the passives taught by earlier calls, whose marks would otherwise mix
    // with these. The tables stay, which does no harm as `Teach` uses a new skill id each time.
    Start();
    // This takes index 0, so jump targets in the chains below count from 1 for the first action
    // passed in.
    chain.insert(chain.begin(), Self());
    Teach("a", TriggerType::AttackBefore, std::move(chain));
    for (int i = 0; i < times; ++i) {
      Role("a").Attack();
    }
    return Marks();
  }

  const FightEffectActionInfo never = Do(Code::Probability, {0});
  const FightEffectActionInfo hit = Do(Code::Attack, {}, {"hit"});
};

TEST_F(Effects, ControlFlow) {
  // Action 1 marks "a" and action 2 jumps back to it twice before letting the chain pass, which
  // gives "a a a b". The second attack gives the same again, so the jumps are counted anew for
  // each trigger.
  EXPECT_EQ(MarksOf({Mark("a"), Do(Code::ToStep, {1, 2}), Mark("b")}, 2), "a a a b a a a b");
  // The three actions after `Or` are alternatives: `never` fails, "a" succeeds, "b" is skipped,
  // and the chain goes on at "c". When all alternatives fail, as in the next case, the chain
  // stops.
  EXPECT_EQ(MarksOf({Do(Code::Or, {3}), never, Mark("a"), Mark("b"), Mark("c")}, 1), "a c");
  EXPECT_EQ(MarksOf({Do(Code::Or, {2}), never, never, Mark("c")}, 1), "");
  // `RunTimes` counts across triggers, unlike the jump above: five attacks leave two marks.
  // `Cumulative` also counts across them and lets every second trigger through.
  EXPECT_EQ(MarksOf({Do(Code::RunTimes, {2}), Mark("a")}, 5), "a a");
  EXPECT_EQ(MarksOf({Mark("a"), Do(Code::Cumulative, {2}), Mark("b")}, 4), "a a b a a b");
  // No time passes between the three attacks, so the effect is still waiting after the first and
  // the other two don't start it again.
  EXPECT_EQ(MarksOf({Mark("a"), Do(Code::TimeWait, {100})}, 3), "a");
}

TEST_F(Effects, AStoppedRunDropsItsAttacksAndIsNoCast) {
  // The hit comes before the action that fails, yet it never lands: attacks are held back until
  // the chain ends or waits.
  EXPECT_EQ(Cast("a", {Enemies(), hit, never}), "stopped");
  EXPECT_EQ(Types(), "");
}

TEST_F(Effects, AWaitHandsOverTheAttacksSoFar) {
  // The first hit is handed over at the wait and takes 100. `AttackCrit` comes after the wait and
  // so reaches only the second hit, which takes 150: 1000, 900, 750. The two runs stop at 0.48 s
  // and 0.52 s, on either side of the 500 ms.
  Cast("a", {Enemies(), hit, Do(Code::TimeWait, {500}), hit, Do(Code::AttackCrit)});
  Run(0.48f);
  EXPECT_EQ(Role("x").hp, 900);
  Run(0.04f);
  EXPECT_EQ(Role("x").hp, 750);
}

TEST_F(Effects, ValuesScaleWithTheLevelOrFallBackOnTheConstant) {
  FightEffectActionInfo change = Do(Code::AttributeChange, {5}, {"attack"});
  // The 2 makes the first value come from the column "value2" of the row with the effect's id, at
  // the place given by the level. Level 2 thus reads 20 from [10, 20]. The 5 in the action is used
  // when there is no such entry.
  change.valuesType = {2};
  AddSkill("scaled", SkillType::Passive, TriggerType::None, {Self(), change});
  const auto valueAt = [&](int level) {
    Start();
    Role("a").CastSkill("scaled", level);
    return Take<FightReportRoleAttributeChange>().at(0).value;
  };
  EXPECT_EQ(valueAt(1), 5);
  EXPECT_EQ(log.Take(LogLevel::Error, "effectData error scaled lv.1"), 1);

  AddRow(store.tables.dicSkillEffectData,
         R"({"id": "scaled", "value1": [1, 2], "value2": [10, 20]})");
  // Levels count from 1, so both 0 and 3 lie outside the two entries and give 5.
  EXPECT_THAT((std::array{valueAt(0), valueAt(2), valueAt(3)}), testing::ElementsAre(5, 20, 5));
  EXPECT_EQ(log.Take(LogLevel::Error, "effectData error scaled lv.3"), 1);
}

// A loop that waits in each round is no runaway: it goes round for as long as the effect lives.
TEST_F(Effects, ALoopWithAWaitGoesRoundUntilTheEnd) {
  // The second value of 0 sets no limit to the jumps. A wait of 110 ms ends on the sixth step of
  // 20 ms, so a round takes 120 ms: one mark at once and eight more by 0.96 s.
  Cast("a", {Self(), Mark("m"), Do(Code::TimeWait, {110}), Do(Code::ToStep, {1, 0})});
  Run(1.0f);
  EXPECT_EQ(Marks(), "m m m m m m m m m");
  EXPECT_EQ(log.Take(LogLevel::Error, "does not end"), 0);
}

// Only the first effect of a skill names the targets of its cast and goes on after a wait.
TEST_F(Effects, ASkillIsReportedAndResumedByItsFirstEffect) {
  AddEffect("first", TriggerType::None, {Self(), Do(Code::TimeWait, {100}), Mark("first")});
  AddEffect("second", TriggerType::None, {Enemies(), Do(Code::TimeWait, {100}), Mark("second")});
  // Put together by hand, because `AddSkill` gives a skill just one effect.
  FightSkillInfo skill;
  skill.id = "two";
  skill.Type = SkillType::Passive;
  skill.effectIds = {"first", "second"};
  store.tables.dicSkillInfo.Add(skill);

  Role("a").CastSkill("two", 1);
  EXPECT_THAT(Take<FightReportRoleCastSkill>().at(0).targetIds, testing::ElementsAre(Role("a").id));
  // Far longer than the wait of 100 ms, so a missing "second" is not merely late.
  Run(0.5f);
  EXPECT_EQ(Marks(), "first");
}

TEST_F(Effects, BadRowsAreLoggedAndStopTheChain) {
  // Each action is cast behind `Self`, which makes it action 1 and the last of its chain. That is
  // why `Or` finds no action 2, and why a jump to 0 without a wait goes round for ever.
  const std::pair<FightEffectActionInfo, std::string> cases[] = {
      {Do(Code::ToStep, {9}), "action 1: the jump to 9 leaves the chain"},
      {Do(Code::ToStep, {-1}), "leaves the chain"},
      {Do(Code::Or, {1}), "the chain has no action 2"},
      {Do(Code::Attack), "keys[0] is missing"},
      {Do(Code::SummonRole, {50}, {"", "punch"}), "\"punch\" is not a skill and its level"},
      {Do(Code::FilterTargetHpSort, {0, -1}), "cannot keep -1 targets"},
      {Do(Code::BuffAdd, {}, {"none"}), "not find buff:none"},
      {Do(Code::AuraAdd, {}, {"none"}), "none"},
      {Do(Code::ToStep, {0}), "does not end"},
      {Do(Code::SkillAddEffect, {}, {"punch", "none"}), "not find effect none"},
  };
  // "a" has to know "punch", so that the last case fails over the effect and not over the skill.
  Cast("a", {Self(), Do(Code::SkillAdd, {}, {"punch"})});
  for (const auto& [action, message] : cases) {
    EXPECT_EQ(Cast("a", {Self(), action}), "stopped") << message;
    EXPECT_EQ(log.Take(LogLevel::Error, message), 1) << message;
  }

  // These two faults are logged but don't stop the chain: the hit still lands for a plain 100.
  Teach("a", TriggerType::AttackDataAttackerHitBefore, {Do(Code::AttackBounsByHp, {0, 50, 50})});
  Cast("a", {Enemies(), Do(Code{999}), hit});
  EXPECT_EQ(log.Take(LogLevel::Error, "both hp bounds are 50"), 1);
  EXPECT_EQ(log.Take(LogLevel::Error, "not action 999"), 1);
  EXPECT_EQ(Role("x").hp, 900);

  FightSkillInfo hollow;
  hollow.id = "hollow";
  hollow.effectIds = {"lost"};
  store.tables.dicSkillInfo.Add(hollow);
  // Drops the reports of the casts above, so that `Types` speaks for the hollow skill alone.
  Take();
  Role("a").CastSkill("hollow", 1);
  EXPECT_EQ(log.Take(LogLevel::Error, "not find effect lost"), 1);
  EXPECT_EQ(Types(), "");
}

TEST_F(Effects, ThatBreedWithoutEndAreSwitchedOff) {
  // Creating aura "r" triggers "breed", which adds another "r", and so on. The error is expected
  // once, not once a round.
  AddEffect("breed", TriggerType::AuraCreate, {Self(), Do(Code::AuraAdd, {}, {"r"})});
  AddRow(store.tables.dicAuraInfo, R"({"id": "r", "effectIds": ["breed"]})");
  Cast("a", {Self(), Do(Code::AuraAdd, {}, {"r"})});
  EXPECT_EQ(log.Take(LogLevel::Error, "effect breed does not end"), 1);
}

TEST_F(Effects, TheRolesOfABattlefieldShareALimitOfAuras) {
  for (const char* uid : {"b", "c", "d"}) {
    Ours(uid, 0);
  }
  Start();
  AddRow(store.tables.dicAuraInfo, R"({"id": "r"})");
  // One pass and 249 jumps make 250 auras a cast. Four roles reach 1000, so "x" gets 24 more in
  // and fails at its 25th.
  const Chain pileUp = {Self(), Do(Code::AuraAdd, {}, {"r"}), Do(Code::ToStep, {1, 249})};
  for (const char* uid : {"a", "b", "c", "d"}) {
    EXPECT_EQ(Cast(uid, pileUp), uid);
  }
  EXPECT_EQ(Cast("x", pileUp), "stopped");
  EXPECT_EQ(log.Take(LogLevel::Error, "there are 1024 auras on the battlefield already"), 1);
}

TEST_F(Effects, TeachSwitchExtendAndCastSkills) {
  AddSkill("s", SkillType::Passive, TriggerType::AttackBefore, {Self(), Mark("s")});
  AddEffect("more", TriggerType::AttackBefore, {Self(), Mark("more")});
  // The calls build on each other: "s" is learnt, then extended, then switched off. It stays off
  // for the later calls, or their attacks would add its marks.
  const auto marksAfter = [&](const FightEffectActionInfo& action) {
    Cast("a", {Self(), action});
    Role("a").Attack();
    return Marks();
  };
  EXPECT_EQ(marksAfter(Do(Code::SkillAdd, {}, {"s"})), "s");
  EXPECT_EQ(marksAfter(Do(Code::SkillAddEffect, {}, {"s", "more"})), "s more");
  EXPECT_EQ(marksAfter(Do(Code::SkillActive, {0}, {"s"})), "");

  AddSkill("c", SkillType::Gunnery, TriggerType::None, {Self(), Mark("c")});
  EXPECT_EQ(marksAfter(Do(Code::SkillCast, {}, {"c"})), "c");
  // Both choices are the same skill, so the outcome doesn't hang on the random draw.
  EXPECT_EQ(marksAfter(Do(Code::SkillRandomCast, {}, {"c,c"})), "c");
  EXPECT_EQ(marksAfter(Do(Code::HpToAttack, {25})), "attack");
  // The attack of 100 gains 25% of the 1000 hp.
  EXPECT_EQ(Role("a").AttackPower(), 350);
}

TEST_F(Effects, ASummonIsReportedAsItsPreparationLeavesIt) {
  AddSkill("grow", SkillType::Passive, TriggerType::PrepareFight,
           {Self(), Do(Code::AttributeChange, {11}, {"hp"})});
  // The summon gets 50% of its summoner's 1000 hp, and "grow" adds 11 as it prepares, hence the
  // 511 in a report that already counts both.
  Cast("a", {Do(Code::SummonRole, {50}, {"skeleton", "punch,2;grow,1"})});

  const auto report = std::dynamic_pointer_cast<FightReportSummon>(Take().at(0));
  ASSERT_TRUE(report);
  EXPECT_EQ(std::tie(report->playerId, report->hp, report->mp, report->npcAsset),
            std::tuple("us", 511, 50, "skeleton"));
  const FightRole& summon = *battle->GetRole(report->roleId);
  EXPECT_EQ(summon.position, Role("a").position.Neighbor(4));
  EXPECT_EQ(std::tuple(summon.AttackPower(), summon.AttackCd(), summon.isPlayer),
            std::tuple(50, 1.0f, false));
  EXPECT_TRUE(summon.GetSkill("punch") && summon.TagHas("Summon", 1));
  const auto levelOf = [&](const char* skill) {
    return summon.GetSkill(skill)->fightEffectBox.MainEffect()->level;
  };
  EXPECT_EQ(std::pair(levelOf("punch"), levelOf("grow")), std::pair(2, 1));

  // The skeleton was summoned by "a", so naming the id of "x" leaves it alive.
  Cast("x", {Do(Code::SummonClear, {}, {Role("x").id})});
  EXPECT_FALSE(summon.IsDead());
  Cast("x", {Do(Code::SummonClear, {}, {""})});
  EXPECT_TRUE(summon.IsDead());
}

TEST_F(Effects, Jumps) {
  const Hex home = Role("a").position;
  Cast("a", {Enemies(), Do(Code::JumpBehindTarget)});
  // Landing behind "x" means crossing the two cells to it and one more, hence 3 from home and 1
  // from "x".
  EXPECT_EQ(Take<FightReportRoleJump>().at(0).endTime, 1.5f);
  EXPECT_EQ(std::pair(Role("a").position.Distance(home), Role("a").DistanceTo(Role("x"))),
            std::pair(3, 1));

  // Puts "a" back on its first cell before the other jump.
  Start();
  Cast("a", {Do(Code::JumpSymmetricPosition)});
  EXPECT_EQ(Role("a").position, Role("x").position.Add({-1, 0, 1}));
}

TEST_F(Effects, EveryCodeHasAnAction) {
  for (int code = 0; code <= static_cast<int>(Code::SkillAddEffect); ++code) {
    Teach("a", TriggerType::None, {Do(Code{code})});
  }
  // The error comes as the skill is taught; nothing here is cast or triggered. Giving another code
  // an action lowers the number of errors by one, and the 70 has to rise with it.
  EXPECT_EQ(log.Take(LogLevel::Error, "not action "), 502 - 70);
}

}  // namespace
}  // namespace velkor
