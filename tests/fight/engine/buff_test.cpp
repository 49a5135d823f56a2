/*
 * Checks how buffs and auras stack, tick, run out and get removed, also when their own effects
 * remove or renew them. Rows are added to the store's tables before the fight starts, a skill cast
 * by a role hands them out, and the tests then read the reports and the attributes of the roles.
 * Durations and intervals in the rows are milliseconds, while Run takes seconds.
 */
#include "tests/fight/engine/fight_test.h"

namespace velkor {
namespace {

using testing::ElementsAre;

// "x" stands alone on the other side, so Enemies() in a skill cast by "a" means "x".
class Buffs : public FightTest {
 protected:
  Buffs() {
    Ours("a", 13).Range = 20;
    Ours("b", 12).Range = 20;
    Theirs("x", 13).Range = 20;
  }

  // The fields go into the JSON as they are, behind the id and a comma, so at least one has to be
  // given.
  void AddBuff(const std::string& id, const std::string& fields) {
    AddRow(store.tables.dicBuffInfo, R"({"id": ")" + id + "\", " + fields + "}");
  }

  /// To "x".
  void Give(const std::string& buffId, const std::string& caster = "a") {
    // Cast by "x" itself, the buff comes from its own side, which matters for immunity and
    // clearing.
    Cast(caster, {caster == "x" ? Self() : Enemies(), Do(Code::BuffAdd, {}, {buffId})});
  }
};

using Auras = Buffs;

TEST_F(Buffs, StackRenewAndAreTakenBackAtOnce) {
  AddBuff("b", R"("stack": 3, "duration": [500], "attr": "attack", "attrValue": [10])");
  Start();
  // Given at 0, 0.4, 0.8 and 1.2 seconds, each time before the 500 ms are over. The fourth adds no
  // stack and no report but still renews, so at 1.6 the attack is 100 + 3 * 10. At 1.8 all three
  // stacks go with one BuffRemove.
  for (int i = 0; i < 4; ++i) {
    Give("b");
    Run(0.4f);
  }
  std::vector<int> stacks;
  for (const auto& report : Take<FightReportBuffAdd>()) {
    stacks.push_back(report.stack);
  }
  EXPECT_THAT(stacks, ElementsAre(1, 2, 3));
  EXPECT_EQ(Role("x").AttackPower(), 130);

  Run(0.2f);
  EXPECT_EQ(Types(), "BuffRemove");
  EXPECT_EQ(Role("x").AttackPower(), 100);
}

TEST_F(Buffs, WithoutStacksAreNotEvenRenewed) {
  AddBuff("b", R"("duration": [500])");
  Start();
  Give("b");
  Run(0.4f);
  // Had this renewed the buff, it would last until 0.9 seconds. It is gone at 0.6, so the first
  // 500 ms still count.
  Give("b");
  Run(0.2f);
  EXPECT_FALSE(Role("x").BuffGet("b"));
}

TEST_F(Buffs, TickAtOnceThenByIntervalUntilUsedUp) {
  AddBuff("b", R"("trigger": 6, "interval": 1000, "count": 3, "stack": 2, "damageId": "hit")");
  Start();
  // Lets the fight run for a while first, so that the first tick is seen to follow the giving and
  // not the fight's own clock.
  Run(5);
  Give("b");
  Give("b");
  Run(kStep);
  EXPECT_EQ(Role("x").hp, 800);
  Run(0.9f);
  EXPECT_EQ(Role("x").hp, 800);
  Run(10);
  // Each tick costs 100 for each of the two stacks. Three ticks take 600 of the 1000, and the rest
  // of the ten seconds takes nothing more.
  EXPECT_EQ(Role("x").hp, 400);
}

TEST_F(Buffs, CanCountAttacks) {
  AddBuff("b", R"("trigger": 2, "interval": 2, "damageId": "hit")");
  Start();
  Give("b");
  // Here the interval counts attacks, so the second and the fourth do the damage.
  for (int hp : {1000, 900, 900, 800}) {
    Role("x").Attack();
    EXPECT_EQ(Role("x").hp, hp);
  }
}

TEST_F(Buffs, ImmunityAndClearingSpareTheOwnSides) {
  AddBuff("hostile", R"("isclear": 0)");
  AddBuff("lasting", R"("isclear": 1)");
  AddBuff("own", R"("isclear": 0)");
  Start();
  Give("hostile");
  Give("lasting");
  Role("x").AttrChange("immuneDebuff", 1);
  // Passes the immunity set just before and outlives the clearing, although its isclear is the
  // same as that of "hostile".
  Give("own", "x");
  Cast("x", {Self(), Do(Code::BuffClear)});
  // The first one was cleared, so this second try shows that the immunity keeps it out.
  Give("hostile");
  EXPECT_FALSE(Role("x").BuffGet("hostile"));
  EXPECT_TRUE(Role("x").BuffGet("lasting") && Role("x").BuffGet("own"));
}

TEST_F(Buffs, ThatRemoveThemselvesAreLostOnceAndHideNoOther) {
  const Chain removeIt = {Do(Code::FindTargetFromEffect, {1}), Do(Code::BuffRemove, {}, {"b"}),
                          Mark("gone")};
  AddEffect("quit", TriggerType::AttackBefore, removeIt);
  AddEffect("again", TriggerType::BuffRemoved, removeIt, TriggerSpace::OwnBox);
  AddEffect("next", TriggerType::AttackBefore, {Self(), Mark("next")});
  AddBuff("b", R"("attr": "attack", "attrValue": [10], "effectIds": ["quit", "again"])");
  AddBuff("c", R"("effectIds": ["next"])");
  Start();
  Give("b");
  Give("c");
  Take();
  Role("x").Attack();
  // "quit" removes the buff, which sets off "again" in the middle of it, and both chains run to
  // their mark. The effect of "c" still gets its turn.
  EXPECT_EQ(Marks(), "gone gone next");
  // The bonus of 10 is taken back once; twice would leave 90.
  EXPECT_EQ(Role("x").AttackPower(), 100);
}

TEST_F(Buffs, ThatComeBackAsTheyGoAreNotStackedOnTheLeaver) {
  AddEffect("renew", TriggerType::BuffRemoved,
            {Do(Code::FindTargetFromEffect, {1}), Do(Code::BuffAdd, {}, {"b"})},
            TriggerSpace::OwnBox);
  AddBuff("b", R"("stack": 3, "attr": "attack", "attrValue": [10], "effectIds": ["renew"])");
  Start();
  Give("b");
  Take();
  Cast("a", {Enemies(), Do(Code::BuffRemove, {}, {"b"})});
  // No BuffAdd follows the removal: what "renew" gives while the buff is leaving does not stay,
  // and its bonus does not either.
  EXPECT_EQ(Types(), "BuffRemove RoleCastSkill RoleSkillDone RoleHpMp");
  EXPECT_EQ(Role("x").AttackPower(), 100);
  EXPECT_EQ(Role("x").BuffGet("b"), nullptr);
}

TEST_F(Auras, FollowTheRolesAndEndWithTheirHolder) {
  AddRow(store.tables.dicAuraInfo,
         R"({"id": "r", "targetType": 4, "zone": 1, "attr": "defense", "attrValue": [7]})");
  Start();
  Cast("a", {Self(), Do(Code::AuraAdd, {}, {"r"})});
  // Auras take in and let go of roles as the fight steps, so one step has to pass before the
  // defenses are read.
  const auto defenses = [&] {
    Run(kStep);
    return std::array{Role("a").Defense(), Role("b").Defense(), Role("x").Defense()};
  };
  EXPECT_THAT(defenses(), ElementsAre(7, 7, 0));
  // The jump takes "b" out of the aura's zone, while "a" holds the aura and keeps its 7.
  Cast("b", {Do(Code::JumpSymmetricPosition)});
  EXPECT_THAT(defenses(), ElementsAre(7, 0, 0));

  Take();
  Role("a").Die();
  EXPECT_EQ(Types(), "RoleDie");
  // Read without another step: the bonus ends with the holder's death itself.
  EXPECT_EQ(Role("a").Defense(), 0);
}

TEST_F(Auras, TakeInHiddenRolesFirstAndThenTheNearest) {
  Ours("far", 0);
  Ours("near", 4);
  AddRow(store.tables.dicAuraInfo,
         R"({"id": "r", "targetType": 4, "attr": "defense", "attrValue": [7]})");
  Start();
  Role("b").StatusChange(RoleStatus::Hide, 1);
  Cast("a", {Self(), Do(Code::AuraAdd, {}, {"r"})});
  Take();
  Run(kStep);

  std::vector<std::string> entered;
  for (const auto& change : Take<FightReportRoleAttributeChange>()) {
    entered.push_back(change.roleId);
  }
  // "b" comes first because it is hidden, although the holder "a" is nearer. The others follow by
  // distance.
  EXPECT_THAT(entered, ElementsAre(Role("b").id, Role("a").id, Role("near").id, Role("far").id));
}

TEST_F(Auras, OfTargetTypeZeroCoverTheirHolder) {
  // The row leaves targetType out, which makes it zero.
  AddRow(store.tables.dicAuraInfo, R"({"id": "r", "attr": "defense", "attrValue": [7]})");
  Start();
  Run(kStep);
  Cast("a", {Do(Code::FindTarget, {2, 99}), Do(Code::AuraAdd, {}, {"r"})});
  Run(kStep);
  EXPECT_EQ(std::pair(Role("b").Defense(), Role("x").Defense()), std::pair(7, 0));
}

TEST_F(Auras, GivenToAnotherEndOnItOnce) {
  AddRow(store.tables.dicAuraInfo, R"({"id": "r", "duration": 300})");
  Start();
  Cast("a", {Enemies(), Do(Code::AuraAdd, {}, {"r"})});
  Take();
  Run(1);
  // One second is well past the 300 ms, so a second removal would have shown up. The one report
  // names the holder "x", not the caster.
  const auto removals = Take<FightReportRoleAuraRemove>();
  ASSERT_EQ(removals.size(), 1u);
  EXPECT_EQ(removals[0].roleId, Role("x").id);
}

TEST_F(Auras, ThatRemoveThemselvesLeaveNothingBehind) {
  // Used by both effects: "quit" removes the aura as it is added, and "again" tries once more
  // while it is being removed.
  const Chain removeIt = {Self(), Do(Code::AuraRemove, {}, {"r"})};
  AddEffect("quit", TriggerType::AuraAdd, removeIt);
  AddEffect("again", TriggerType::AuraRemove, removeIt);
  AddRow(store.tables.dicAuraInfo, R"({"id": "r", "targetType": 4, "attr": "defense",
                                      "attrValue": [7], "effectIds": ["quit", "again"]})");
  Start();
  Cast("a", {Self(), Do(Code::AuraAdd, {}, {"r"})});
  Take();
  Run(0.1f);
  EXPECT_EQ(Types(), "RoleAttributeChange RoleAuraRemove");
  // Neither the holder nor its neighbour may keep any of the 7.
  EXPECT_EQ(std::pair(Role("a").Defense(), Role("b").Defense()), std::pair(0, 0));
}

}  // namespace
}  // namespace velkor
