/*
 * Tests the ships of a duel and the formulas between them: attributes, triggers, damage and
 * repair, cards and buffs. The fixture has already started the duel, so tests that change what a
 * start reads call StartFight again. Many expected values derive from the base ship with 1000 hp,
 * attack 50 and armour 30.
 */
#include <set>

#include "tests/fight/engine/duel/duel_test.h"

namespace velkor {
namespace {

using testing::ElementsAre;
using Attributes = FightAttributionShip;

class DuelRolesTest : public DuelTest {
 protected:
  static void Deal(FightCompositeRole& role, const std::vector<std::string>& skills) {
    for (const std::string& skill : skills) {
      role.listSkill.emplace_back(role.id, skill, 2, "", 0);
    }
  }

  template <class Row>
  static void AddRow(StaticTable<Row>& table, const std::string& id) {
    Row row;
    row.id = id;
    table.Add(row);
  }
};

TEST_F(DuelRolesTest, TheStartFoldsChangesIntoTheBaseAndArmsTheShips) {
  me.hpBound = 0.5f;
  me.DoAttrChange("hp", 1);
  // With 200 cannons the random loads of 3 to 9 are practically sure to show up in full.
  foe.weaponNum = 200;
  duel.StartFight();

  EXPECT_EQ(me.hp, 500);
  EXPECT_EQ(me.attributeBase.hp, 1001);
  EXPECT_EQ(me.attributePlus, Attributes());
  EXPECT_EQ(me.dicWeapont.size(), 5u);
  std::set<int> loads;
  for (const auto& [slot, weapon] : foe.dicWeapont) {
    loads.insert(weapon.ballNum);
  }
  EXPECT_THAT(loads, ElementsAre(3, 4, 5, 6, 7, 8, 9));
}

TEST_F(DuelRolesTest, RolesAreFoundByIdAndKind) {
  EXPECT_EQ(duel.GetPlayer(), &me);
  EXPECT_EQ(&duel.GetEnemy(), &foe);
  EXPECT_THAT([&] { Join<FightCompositePvpEnemy>("me"); }, Fails("already has a role \"me\""));
  EXPECT_THAT([&] { duel.AddDanger("ghost", "fire", 0, 0, 1); }, Fails("no role \"ghost\""));
  EXPECT_THAT([] { FightComposite(StaticData(), [] { return 0.0f; }).GetMain(); },
              Fails("no role"));

  duel.mainPlayerId = "foe";
  Deal(foe, {"ram"});
  duel.UseCard("ram");
  EXPECT_EQ(foe.listSkill.size(), 1u);
  EXPECT_THAT([&] { duel.SetAutoFight(true); }, Fails("not a player's"));
}

TEST_F(DuelRolesTest, ASunkenShipHaltsThoseAfterIt) {
  // The player joined first, so the foe misses its shot at 4 while the clock runs on.
  me.hp = 0;
  RunTo(5);
  EXPECT_EQ(duel.GetTime(), 5);
  EXPECT_EQ(foe.dicWeapont.at(0).lastFireTime, 0);
}

TEST_F(DuelRolesTest, AttributeChanges) {
  // Attack is cut toward zero, so -2.7 becomes -2. A percent change takes the base: -0.1 of 50 is
  // -5. For hit and shield the value is added as well, 50 * 2 + 2 and 0 * 3 + 3. A better rate of
  // fire shortens the interval, so 0.25 of 4 is taken off. The last two names change nothing.
  const struct {
    const char* type;
    float value;
    Attributes plus;
  } cases[] = {
      {"attack", 2.7f, {.attack = 2}},
      {"attack", -2.7f, {.attack = -2}},
      {"damageBonus", 2.7f, {.damageBonus = 2.7f}},
      {"attack%", -0.1f, {.attack = -5}},
      {"hit%", 2, {.hit = 102}},
      {"acir", 7.9f, {.sailorDefense = 7}},
      {"ratesOfFire%", 0.25f, {.ratesOfFire = -1}},
      {"armorShield%", 0.5f, {.shield = 15}},
      {"shield%", 3, {.shield = 3}},
      {"drunkenDefense", 9, {}},
      {"luck", 9, {}},
  };
  for (const auto& [type, value, plus] : cases) {
    me.attributePlus = {};
    me.DoAttrChange(type, value);
    EXPECT_EQ(me.attributePlus, plus) << type << " " << value;
    EXPECT_EQ(me.attribute, kShip);
  }
  EXPECT_EQ(log.Take(LogLevel::Info, "attr change id:me effect:attack bouns:0.1 value:-5"), 1);
  EXPECT_EQ((Attributes{.hp = -5, .attack = 5}) * 0.5f, (Attributes{.hp = -2, .attack = 2.5f}));
}

TEST_F(DuelRolesTest, ALoweredShieldIsCutToItsNewLimit) {
  me.DoEffect("attr", "shield", 10);
  me.shield = 20;
  me.DoAttrChange("shield", 5);
  EXPECT_EQ(me.shield, 25);
  // Lowering doesn't subtract, which would leave 20, but cuts the shield to its limit, 10 - 5.
  me.DoAttrChange("shield", -5);
  EXPECT_EQ(me.shield, 5);
}

// A rate of 1 is certain. Other rates are percentages with one added: 99 can't fail, and 0 still
// fires about once in a hundred.
TEST_F(DuelRolesTest, TriggerRatesArePercentButForOne) {
  AddTrigger(me, "start", 1, "attr", "attack");
  AddTrigger(me, "start", 99, "attr", "armor");
  AddTrigger(me, "start", 0, "attr", "speed");
  AddTrigger(me, "other", 1, "attr", "dodge");
  for (int i = 0; i < 1000; ++i) {
    me.DoTrigger("start");
  }

  EXPECT_EQ(me.attributePlus.attack, 1000);
  EXPECT_EQ(me.attributePlus.armor, 1000);
  EXPECT_NEAR(me.attributePlus.speed, 10, 9);
  EXPECT_EQ(me.attributePlus.dodge, 0);
  EXPECT_EQ(me.listTrigger.front().num, 1000);
  EXPECT_EQ(me.listTrigger.back().num, 0);
}

TEST_F(DuelRolesTest, HurtTriggersFireAtOnceAndThenAtEachShareLost) {
  // The steps are 25 percent of 1000 hp: 999 fires, 751 doesn't, 750 does. Healing to 850 doesn't
  // rearm the step at 750, so the next is 500.
  AddTrigger(me, "damageHurt", 25, "attr", "speed");
  for (const auto& [damage, fired] : {std::pair{1, 1}, {248, 1}, {1, 2}, {-100, 2}, {350, 3}}) {
    duel.DoDamage(me, static_cast<float>(damage));
    EXPECT_EQ(me.attribute.speed, fired) << "at " << me.hp;
  }
}

TEST_F(DuelRolesTest, DamageMeetsShieldsAndImmunities) {
  me.shield = 20;
  EXPECT_EQ(duel.DoDamage(me, 40.9f), 20);
  EXPECT_EQ(me.shield, 0);

  me.attribute.invincible = 1;
  EXPECT_EQ(duel.DoDamage(me, 500), 0);
  // Negative damage heals in spite of invincibility, and just the 20 hp lost are restored.
  EXPECT_EQ(duel.DoDamage(me, -50), -20);

  foe.attribute.undead = 1;
  duel.DoDamage(foe, 5000);
  EXPECT_EQ(foe.hp, 1);
  foe.DoEffect("repairMaxHp", "", 60);
  EXPECT_EQ(foe.hp, 601);
  foe.DoEffect("repairMaxHp", "", 60);
  EXPECT_EQ(foe.hp, 1000);
}

TEST_F(DuelRolesTest, SkillDamageAndRepair) {
  using enum DuelDamageBase;
  me.hp = 800;
  foe.hp = 600;
  // The shot of 50 * 2 is scaled by 50 / (50 + 30) for the armour. A bonus of 0 still gives 1, and
  // an unknown base gives 0.
  const std::tuple<DuelDamageBase, float, float> cases[] = {
      {Shot, 2, 62.5f}, {AttackerHp, 0.5f, 400}, {TargetHp, 0.5f, 300}, {TargetMaxHp, 0.5f, 500},
      {Attack, 2, 100}, {Attack, 0, 1},          {Fixed, 0.5f, 0.5f},   {DuelDamageBase{9}, 2, 0}};
  for (const auto& [base, bonus, amount] : cases) {
    EXPECT_EQ(duel.GetDamage(me, foe, base, bonus), amount) << static_cast<int>(base);
  }
  // The second pair caps the first: half of 1000 is held to 50 * 2, so 600 falls to 500.
  duel.DoSkillDamage(me, foe, TargetMaxHp, 0.5f, Attack, 2);
  EXPECT_EQ(foe.hp, 500);

  EXPECT_EQ(duel.GetRepair(me, DuelRepairBase::Attack, 2), 100);
  // Half of 1000 would overfill the ship, so it gets the 200 it lacks.
  EXPECT_EQ(duel.GetRepair(me, DuelRepairBase::MaxHp, 0.5f), 200);
  duel.DoSkillRepair(me, foe, {}, DuelRepairBase::MissingHp, 0.5f);
  EXPECT_EQ(foe.hp, 750);
}

TEST_F(DuelRolesTest, ShotFormulas) {
  FightAttributionBall ball = me.GetBall();
  ball.damageBonus = 0.75f;
  // Full piercing ignores the armour, and the bonuses are netted: 50 * (1 + 0.75 - 0.25).
  ball.armorPiercing = 1;
  EXPECT_EQ(duel.GetDamage(ball, {.armor = 30, .damageReduction = 0.25f}, kShip), 75);
  ball.damageHpMax = 0.25f;
  EXPECT_EQ(duel.GetDamage(ball, {}, kShip), 250);

  // A hit of 50 less the dodge gives 0 here and 101 next, so no draw can change the outcome.
  EXPECT_FALSE(duel.CheckHit(ball, {.dodge = 50}));
  EXPECT_TRUE(duel.CheckHit(ball, {.dodge = -51}));
  EXPECT_FALSE(duel.CheckHit(ball, {.dodge = -51, .dodgeMust = 1}));
  EXPECT_FALSE(duel.CheckCrit(ball));
  AddTrigger(me, "attack1", 1, "ball_crit");
  ball = me.WeaponAttack(0, me.dicWeapont.at(0), ball);
  EXPECT_TRUE(duel.CheckHit(ball, {.dodgeMust = 1}));
  EXPECT_TRUE(duel.CheckCrit(ball));

  EXPECT_EQ(duel.CalculateShipDamage(100, 0, 95, 7), 11);
  EXPECT_EQ(duel.CalculateShipDamage(100, 45, 95, 7), 50);
  EXPECT_EQ(duel.CalculateShipDamage(100, 20, 0, 7), 100);
  EXPECT_FLOAT_EQ(duel.CalculateShipAttackSpeed(1'200'000), 3.002f);
}

TEST_F(DuelRolesTest, ThePlayerPlaysCardsByHandOrEveryFourSeconds) {
  Deal(me, {"ram", "net", "oil", "fog"});
  duel.StartFight();
  RunTo(1);
  me.attribute.silence = 1;
  duel.UseCard("ram");
  me.attribute.silence = 0;
  duel.UseCard("net");
  EXPECT_THAT(me.GetSkillCardReport(), ElementsAre("ram_2", "oil_2", "fog_2"));
  EXPECT_EQ(me.listSkillCasting.at(0).time, 1);

  // Four seconds from 1 end at 5, so one card, "ram", is played by 8. The third removal below
  // meets an empty hand.
  duel.SetAutoFight(true);
  RunTo(8);
  EXPECT_THAT(me.GetSkillCardReport(), ElementsAre("oil_2", "fog_2"));
  for (int i = 0; i < 3; ++i) {
    me.RemoveRandomSkillCard();
  }
  EXPECT_TRUE(me.listSkill.empty());
}

TEST_F(DuelRolesTest, AMonsterPlaysOnlyKnownCardsWithinReach) {
  AddRow(tables.dicSkillInfo, "bite");
  Deal(foe, {"odd", "a", "b", "c", "bite"});
  duel.StartFight();
  RunTo(5);
  EXPECT_EQ(log.Take(LogLevel::Error, "error not find skill:odd_2"), 1);
  // The fifth card is out of reach, so it stays in hand until "odd" has left.
  foe.UseCard("bite");
  EXPECT_EQ(foe.listSkill.size(), 5u);

  foe.CastSkill("odd");
  foe.UseCard("bite");
  foe.attribute.silence = 1;
  // UseSkill takes no card and ignores silence: "b" is cast and still in hand.
  foe.UseSkill("b");
  EXPECT_THAT(foe.GetSkillCardReport(), ElementsAre("a_2", "b_2", "c_2"));
  EXPECT_EQ(foe.listSkillCasting.size(), 3u);
}

TEST_F(DuelRolesTest, ACardIsTimedByTheHostsClockAndOutsideADuelAtZero) {
  // The duel's own clock is still at 0, so a card time of 9 must come from the host.
  hostTime = 9;
  Deal(me, {"ram"});
  duel.UseCard("ram");
  EXPECT_EQ(me.listSkillCasting.at(0).time, 9);

  FightCompositePlayer loose("loose", kShip, "", 1);
  Deal(loose, {"ram"});
  loose.UseCard("ram");
  EXPECT_EQ(loose.listSkillCasting.at(0).time, 0);
}

TEST_F(DuelRolesTest, ABossOnlyGoesRoundItsActions) {
  auto& boss = Join<FightCompositeBoss1>("boss");
  duel.StartFight();
  // Its one second is long over by 37, but the danger doesn't run out on a boss.
  boss.AddDanger("fire", 1, 0, 1);
  RunTo(37);
  EXPECT_EQ(boss.ActionIndex(), 1);
  EXPECT_EQ(boss.dicWeapont.at(0).lastFireTime, 0);
  EXPECT_TRUE(boss.GetDanger("fire", 1));
}

TEST_F(DuelRolesTest, ABuffFallsBackOnItsLevelZeroRow) {
  me.listBuff.emplace_back(0, 5, 1, 0, "foe", "me", "burn", 2);
  EXPECT_THAT([&] { me.GetBuff("burn")->GetInfo(tables); }, Fails("burn"));
  // Level 2 has no row at first and falls back on burn_0; burn_2 then takes over, so the order
  // matters.
  for (const char* id : {"burn_0", "burn_2"}) {
    AddRow(tables.dicBuffInfo, id);
    EXPECT_EQ(me.GetBuff("burn")->GetInfo(tables)->id, id);
  }
}

}  // namespace
}  // namespace velkor
