/*
 * Plays small fights of "a" against "x" and "y" and compares the hurt reports, hp and mp they
 * leave with worked amounts. A test adds its table rows, calls Start, changes attributes on the
 * roles, then strikes through Cast, CastSkill or DoHurt. The numbers rest on an attack of 100 and
 * 1000 hp without defence. Taking reports clears them, so a later look sees just what came since.
 */
#include "platform/core/random.h"
#include "tests/fight/engine/fight_test.h"

namespace velkor {
namespace {

using testing::ElementsAre;

class Damage : public FightTest {
 protected:
  Damage() {
    FaceOff();
    Theirs("y", 0);
  }

  // Goes through a skill instead of the basic attack, so dodge can't make it miss.
  void Strike(const std::string& damageId = "hit", int level = 1) {
    Cast("a", {Do(Code::FindTarget, {1, 99, 1}), Do(Code::Attack, {}, {damageId})}, level);
  }

  std::vector<int> Hurts() {
    std::vector<int> hurts;
    for (const auto& report : Take<FightReportRoleHurt>()) {
      hurts.push_back(report.hurt);
    }
    return hurts;
  }
};

TEST_F(Damage, Amounts) {
  using Changes = std::vector<std::pair<const char*, int>>;
  // Bouns is in thousandths of the amount that damageBase picks. Defence is cut by defenseDestroy
  // in percent and then by the flat penetration: 80 becomes 40, then 35, which leaves 65. Too much
  // defence still lets 10 through. A crit is worth 1.5 plus critBouns, so 170, and damageBouns and
  // damageReduction are netted first, 75 - 25 giving 150. The million of damageBase 4 is held to
  // 200000 for type 1 but not for type 3.
  const struct {
    const char* row;
    Changes attacker;
    Changes target;
    int hurt;
  } cases[] = {
      {R"("type": 1, "bouns": [1000])", {}, {{"defense", 50}}, 50},
      {R"("type": 1, "bouns": [1000])", {}, {{"defense", 200}}, 10},
      {R"("type": 1, "bouns": [1000])",
       {{"defenseDestroy", 50}, {"defensePenetration", 5}},
       {{"defense", 80}},
       65},
      {R"("type": 2, "bouns": [1000])",
       {{"magicDefensePenetration", 10}},
       {{"magicDefense", 30}, {"defense", 90}},
       80},
      {R"("type": 1, "bouns": [1000])", {{"defenseDestroy", 50}}, {{"defense", 200}}, 10},
      {R"("type": 1)", {}, {}, 1},
      {R"("type": 1, "damage": [7, 9])", {}, {}, 9},
      {R"("type": 1, "bouns": [1000])", {{"crit", 100}, {"critBouns", 20}}, {}, 170},
      {R"("type": 1, "bouns": [1000])", {{"damageBouns", 75}}, {{"damageReduction", 25}}, 150},
      {R"("type": 1, "bouns": [500], "damageBase": 1)", {}, {{"defense", 90}}, 50},
      {R"("type": 1, "bouns": [250], "damageBase": 2)", {{"hp", 1000}}, {}, 500},
      {R"("type": 1, "bouns": [250], "damageBase": 3)", {{"hp", 1000}}, {}, 250},
      {R"("type": 1, "bouns": [1000], "damageBase": 4)", {}, {{"hp", 999000}}, 200000},
      {R"("type": 3, "bouns": [500], "damageBase": 4)", {}, {{"hp", 999000}}, 500000},
      {R"("type": 1, "bouns": [125], "damageBase": 5)", {}, {{"hp", 1000}}, 125},
      {R"("type": 1, "bouns": [1000], "damageBase": 6)", {}, {{"anger", 20}}, 120},
      {R"("type": 1, "bouns": [1000], "damageBase": 7)", {}, {{"defense", 33}}, 33},
      {R"("type": 3, "damage": [100])", {}, {{"hp", 1000}, {"hpRestore", 25}}, 125},
  };
  for (const auto& [row, attacker, target, hurt] : cases) {
    AddRow(store.tables.dicDamageInfo, std::string(R"({"damageId": "d", )") + row + "}");
    Start();
    // Raising "hp" lifts the maximum and leaves current hp at 1000, so damageBase 2 gives 500 of
    // 2000 and damageBase 3 gives 250 of 1000.
    for (const auto& [key, value] : attacker) {
      Role("a").AttrChange(key, value);
    }
    for (const auto& [key, value] : target) {
      Role("x").AttrChange(key, value);
    }
    // Level 3 lies beyond the lists, so their last entry counts: 9 out of [7, 9].
    Strike("d", /*level=*/3);
    EXPECT_THAT(Hurts(), ElementsAre(hurt)) << row;
  }
}

// A row of type 4 pays into mp, so the amount shows there.
TEST_F(Damage, LevelZeroReadsTheFirstEntry) {
  AddRow(store.tables.dicDamageInfo, R"({"damageId": "d", "type": 4, "damage": [7, 9]})");
  Start();
  Strike("d", /*level=*/0);
  EXPECT_EQ(Role("x").mp, 7);
}

TEST_F(Damage, OnlyBasicAttacksMissAndTheAttackerReportsIt) {
  Start();
  Role("x").AttrChange("dodge", 100);
  Strike();
  EXPECT_THAT(Hurts(), ElementsAre(100));

  Role("a").target = &Role("x");
  Role("a").CastSkill("punch", 1);
  const auto miss = Take<FightReportRoleHurt>().at(0);
  EXPECT_EQ(std::tie(miss.roleId, miss.isHit, miss.hurt), std::tuple(Role("a").id, false, 0));
}

TEST_F(Damage, DrawsTheHitAndThenTheCrit) {
  Start();
  Role("a").target = &Role("x");
  Role("a").AttrChange("hit", -50);
  Role("a").AttrChange("crit", 50);
  // Twenty attacks average about 1250 in total, so x must outlast its 1000 hp.
  Role("x").AttrChange("undead", 1);

  // The expected list replays the seed by hand. A miss uses up one number and a hit two, so an
  // extra or swapped draw would shift what follows.
  Random::Seed(3);
  std::vector<int> expected;
  for (int i = 0; i < 20; ++i) {
    expected.push_back(Random::Range(0, 100) >= 50 ? 0 : Random::Range(0, 100) < 50 ? 150 : 100);
  }
  Random::Seed(3);
  for (int i = 0; i < 20; ++i) {
    Role("a").CastSkill("punch", 1);
  }
  EXPECT_EQ(Hurts(), expected);
  EXPECT_EQ(Role("x").hp, 1);
}

// Gained mp is 150 times the share of maximum hp lost: 100 of 1000 gives 15. The 20 percent of
// hpSucking returns 20 of the 100 to x.
TEST_F(Damage, TheOneWhoIsHitGainsMpAndSucksHp) {
  Start();
  Role("x").AttrChange("hpSucking", 20);
  Strike();
  EXPECT_EQ(std::pair(Role("x").hp, Role("x").mp), std::pair(920, 15));

  Role("x").mp = 0;
  Role("x").AttrChange("hp", 2'000'000'000 - 1000);
  Role("x").hp = Role("x").HpMax();
  // Half of the maximum must give 75 mp, though 150 times a billion doesn't fit in 32 bits.
  Role("x").DoHurt(1'000'000'000, false, DamageSourceType::Skill, FightDamageType::Physical);
  EXPECT_EQ(Role("x").mp, 75);

  // Maximum hp falls to 0, so the share lost has no divisor and the gain must be 0.
  Role("y").AttrChange("hp", -1000);
  Role("y").DoHurt(1, false, DamageSourceType::Skill, FightDamageType::Physical);
  EXPECT_EQ(Role("y").mp, 0);
}

// A percentage times two billion exceeds 32 bits, both in the lock at 50 percent and in the shield
// at 100 percent of maximum hp.
TEST_F(Damage, LocksAndShieldsOfHugeRolesDoNotWrapRound) {
  AddRow(store.tables.dicShieldInfo,
         R"({"id": "big", "duration": 5000, "properties": 3, "bouns": [100]})");
  Start();
  Role("x").AttrChange("hp", 2'000'000'000 - 1000);
  Cast("x", {Self(), Do(Code::HpLock, {50}), Do(Code::ShieldAdd, {}, {"big"})});
  const int locked = Role("x").hp;
  EXPECT_NEAR(locked, 1'000'000'000, 100);

  Strike();
  EXPECT_EQ(Role("x").hp, locked);
}

// The hit is queued for 0.4 seconds when its attacker dies: nothing has landed after 0.38, and the
// full 100 has after 0.42.
TEST_F(Damage, AQueuedHitOutlivesItsAttacker) {
  Ours("b", 0);
  Start();
  Cast("a", {Do(Code::FindTarget, {1, 99, 1}), Do(Code::Attack, {200, 100}, {"hit"})});
  EXPECT_FLOAT_EQ(Take<FightReportRoleAttack>().at(0).timeExecute, 0.4f);
  Role("a").Die();
  Run(0.38f);
  EXPECT_EQ(Role("x").hp, 1000);
  Run(0.04f);
  EXPECT_EQ(Role("x").hp, 900);
}

// The delay is 500 milliseconds, so nothing is hurt at 0.48. By 0.56 range 1 has hit one enemy and
// range 0 both.
TEST_F(Damage, ABombGoesOffWhereItsTargetStood) {
  for (const auto& [range, hits] : {std::pair{1, 1u}, {0, 2u}}) {
    Start();
    Cast("a", {Enemies(), Do(Code::Bomb, {range, 500}, {"hit"})});
    Run(0.48f);
    EXPECT_TRUE(Hurts().empty());
    Run(0.08f);
    EXPECT_EQ(Hurts().size(), hits);
  }
}

TEST_F(Damage, ShieldsAbsorbInOrderAndGoAtTheNextStep) {
  AddRow(store.tables.dicShieldInfo, R"({"id": "s1", "duration": 500, "shield": [60]})");
  AddRow(store.tables.dicShieldInfo,
         R"({"id": "s2", "duration": 500, "shield": [1], "properties": 3, "bouns": [10]})");
  Start();
  Teach("x", TriggerType::ShieldCreated, {Do(Code::ShieldBouns, {50})});
  Cast("x", {Self(), Do(Code::ShieldAdd, {}, {"s1"}), Do(Code::ShieldAdd, {}, {"s2"}),
             Do(Code::ShieldAdd, {}, {"s1"})});
  // Three adds but two reports, because the repeated s1 finds its shield still standing.
  EXPECT_EQ(Take<FightReportShieldAdd>().size(), 2u);

  Strike();
  Run(kStep);
  EXPECT_EQ(Take<FightReportShieldRemove>().at(0).shieldId, "s1");
  Strike();
  Strike();
  // s1 holds 60 plus half, 90, and s2 holds 1 plus 10 percent of 1000 hp, 101 plus half, rounded
  // to 152. Two strikes use 200 of the 242, so the third has 42 absorbed and 58 hurt, reported
  // apart.
  EXPECT_THAT(Hurts(), ElementsAre(100, 90 + 152 - 200, 58));
}

// A hit of 100 from "a", with 600 of 1000 hp, on "x", with 500 and two stacks of "mark".
TEST_F(Damage, ActionsOnTheTriggeringAttack) {
  using enum TriggerType;
  // AttackBouns 50 with a sure crit and a crit bonus of 50 gives 150 * 2. Two stacks of "mark" add
  // 2 * 25, or 25 once where the stacks aren't counted. At 60 percent hp "a" is halfway from 100
  // to 20, so AttackBounsByHp adds half of 50. FilterAttackHurt 47 stops the loss at 470 hp, while
  // HpLock after the hit lifts 400 back to 470 and reports 70.
  const struct {
    TriggerType trigger;
    Chain chain;
    std::vector<int> hurts;
  } cases[] = {
      {AttackDataTargetDamageBefore, {Do(Code::AttackBouns, {50, 0, 0, 0, 0, 100, 50})}, {300}},
      {AttackDataTargetDamageBefore,
       {Self(), Do(Code::AttackBounsByBuffCount, {1, 0, 25}, {"mark"})},
       {150}},
      {AttackDataTargetDamageBefore,
       {Self(), Do(Code::AttackBounsByBuffCount, {1, 1, 25}, {"mark"})},
       {125}},
      {AttackDataTargetDamageBefore, {Do(Code::AttackBounsByHp, {0, 100, 20, 50})}, {125}},
      {AttackDataTargetDamageBefore, {Do(Code::AttackBounsByHp, {1, 100, 60, 50})}, {150}},
      {AttackDataTargetHurtBefore, {Do(Code::AttackBounsByDamageComHp, {10, 1, -50})}, {50}},
      {AttackDataTargetHurtBefore, {Do(Code::AttackBounsByDamageComHp, {9, 0, -50})}, {100}},
      {AttackDataTargetHurtBefore, {Do(Code::FilterAttackHurt, {0, 47})}, {30}},
      {AttackDataTargetHurtBefore, {Do(Code::FilterAttackHurt, {1, 100})}, {400}},
      {AttackDataTargetHurtBefore,
       {Do(Code::FindTarget, {4, 99}), Do(Code::ShareHurt, {25})},
       {12, 12, 75}},
      {AttackDataTargetHurtBefore, {Do(Code::ShareHurt, {25})}, {100}},
      {AttackDataTargetHit,
       {Do(Code::CheckDamageType, {1}), Do(Code::DamageReflex, {25})},
       {100, 25}},
      {AttackDataTargetHit, {Do(Code::CheckDamageType, {2}), Do(Code::DamageReflex, {25})}, {100}},
      {AttackDataTargetHit,
       {Do(Code::FindTargetFromAttackData, {1, 3}), Do(Code::DamageRefraction, {50})},
       {100, 50}},
      {AttackDataTargetHit,
       {Do(Code::FindTargetFromAttackData, {1, 1}), Do(Code::DamageRefraction, {50})},
       {100}},
      {AttackDataTargetHit, {Self(), Do(Code::HpLock, {47})}, {100, 70}},
      {AttackDataTargetHit,
       {Self(), Do(Code::RunTimes, {1}), Do(Code::AttackByBuffCount, {1, 5}, {"mark", "hit"}),
        Do(Code::AttackCrit)},
       {100, 300}},
  };
  AddRow(store.tables.dicBuffInfo, R"({"id": "mark", "stack": 5})");
  // Set in the data a fight starts from, so each Start restores both values.
  data.selfBattleData->seamanData[0].CurHp = 600;
  data.enemyBattleData->seamanData[0].CurHp = 500;
  for (int index = 0; const auto& [trigger, chain, hurts] : cases) {
    FightTest::Start();
    Cast("x", {Self(), Do(Code::BuffAdd, {}, {"mark"}), Do(Code::BuffAdd, {}, {"mark"})});
    Teach("x", trigger, chain);
    Strike();
    EXPECT_EQ(Hurts(), hurts) << "case " << index;
    ++index;
  }
}

TEST_F(Damage, TheUndeadAreLeftOneHpAndGainsAreTruncated) {
  Start();
  Teach("x", TriggerType::Dying, {Self(), Do(Code::AttributeChange, {5}, {"defense"})});
  Role("x").hp = 10;
  Role("x").AttrChange("undead", 1);
  Take();
  Role("x").DoHurt(50, false, DamageSourceType::Skill, FightDamageType::Physical);
  const auto hurt = Take<FightReportRoleHurt>();
  ASSERT_EQ(hurt.size(), 1u);
  // The report keeps the full 50 although 9 hp were lost, and the Dying trigger still grants its 5
  // defence.
  EXPECT_EQ(std::tuple(hurt[0].hurt, hurt[0].hp, Role("x").IsDead(), Role("x").Defense()),
            std::tuple(50, 1, false, 5));

  // 150 * 30 / 1000 is 4.5 and gives 4; half as much again is 6.75 and gives 6.
  for (const auto& [restore, mp] : {std::pair{0, 4}, {50, 6}}) {
    Role("a").mp = 0;
    Role("a").AttrChange("mpRestore", restore);
    Role("a").DoHurt(30, false, DamageSourceType::Skill, FightDamageType::Physical);
    EXPECT_EQ(Role("a").mp, mp);
  }
}

// "brief" is gone before the strike, so its 60 don't count: 600 less the 500 of "half" leaves 900
// hp, not 960.
TEST_F(Damage, AShieldWithoutADurationGoesAtTheNextStep) {
  AddRow(store.tables.dicShieldInfo, R"({"id": "brief", "duration": 0, "shield": [60]})");
  AddRow(store.tables.dicShieldInfo,
         R"({"id": "half", "duration": 5000, "properties": 3, "bouns": [50]})");
  AddRow(store.tables.dicDamageInfo, R"({"damageId": "big", "type": 1, "damage": [600]})");
  Start();
  Cast("x", {Self(), Do(Code::ShieldAdd, {}, {"brief"}), Do(Code::ShieldAdd, {}, {"half"})});
  Run(kStep);
  EXPECT_THAT(Take<FightReportShieldRemove>(),
              ElementsAre(testing::Field(&FightReportShieldRemove::shieldId, "brief")));
  Strike("big");
  EXPECT_EQ(Role("x").hp, 900);
}

}  // namespace
}  // namespace velkor
