/*
 * Runs the duel step by step to chosen moments and reads the cannons, dangers and balls of both
 * ships. Shots fall due every 4 seconds, so many times here are sums of that interval, a delay and
 * one step of 0.125 for the effect to show. Other tests skip the clock and call a ship directly.
 */
#include "tests/fight/engine/duel/duel_test.h"

namespace velkor {
namespace {

class DuelCannonsTest : public DuelTest {
 protected:
  DuelCannonsTest() { cannon.ballNum = 3; }

  // The comma lists hold one value per level: level 2 has the rate 1, a certain effect.
  static FightBallInfo Shell(const std::string& id) {
    FightBallInfo row;
    row.ID = id;
    row.Power_Hurt = "0.5,1.5";
    row.P_Buff = "0.25,1";
    return row;
  }

  // Bound once the base has armed "me"; erasing slot 0 from the map would leave it dangling.
  FightCompositeWeapon& cannon = me.dicWeapont.at(0);
};

TEST_F(DuelCannonsTest, AnEmptyCannonWaitsEightSecondsAndReloadsInFive) {
  RunTo(12);
  EXPECT_EQ(cannon.ballNum, 0);
  RunTo(20.125f);
  EXPECT_TRUE(me.GetDanger("weaponReload", 0));
  // The danger is over here while the cannon is still empty. The ten balls are in by 29.25, and
  // the next step fires the first.
  RunTo(25.25f);
  EXPECT_FALSE(me.GetDanger("weaponReload", 0));
  EXPECT_EQ(cannon.ballNum, 0);
  RunTo(29.25f);
  EXPECT_EQ(cannon.ballNum, 10);
  RunTo(29.375f);
  EXPECT_EQ(cannon.ballNum, 9);
  EXPECT_EQ(foe.hp, 1000);
}

TEST_F(DuelCannonsTest, ThePlayerCanCutTheWaitShortButNotByRepairing) {
  RunTo(14);
  duel.WeaponRepairClick(0);
  EXPECT_TRUE(me.GetDanger("weaponReload", 0));
  duel.DisasterRelief("weaponReload", 0);
  RunTo(19);
  EXPECT_EQ(cannon.ballNum, 0);
  RunTo(19.125f);
  EXPECT_EQ(cannon.ballNum, 10);
}

TEST_F(DuelCannonsTest, NoCannonFiresMoreThanOnceASecond) {
  // An interval of 0.5 is held to one second, so two shots are gone by 2.5 and not all three.
  me.attribute.ratesOfFire = 0.5f;
  RunTo(2.5f);
  EXPECT_EQ(cannon.ballNum, 1);
}

TEST_F(DuelCannonsTest, ARepairedCannonFiresAtOnceAndARelievedOneAfterItsInterval) {
  for (int slot = 0; slot < 3; ++slot) {
    duel.AddDanger("me", "weapon", slot, 0, 10);
  }
  RunTo(5);
  duel.WeaponRepairClick(0);
  // Slot 1 is freed under another danger's name and then waits its interval, 5 + 4. Slot 2 gets no
  // help and fires one step after its 10 seconds.
  duel.DisasterRelief("drunken", 1);
  RunTo(9);
  EXPECT_EQ(cannon.lastFireTime, 5.125f);
  EXPECT_EQ(me.dicWeapont.at(1).lastFireTime, 9);
  EXPECT_EQ(me.dicWeapont.at(2).lastFireTime, 0);
  RunTo(11);
  EXPECT_EQ(me.dicWeapont.at(2).lastFireTime, 10.125f);
}

TEST_F(DuelCannonsTest, DefenceLowersTheOddsOfBreaking) {
  for (const auto& [defense, percent] : {std::pair{0, 5}, {50, 3}, {100, 0}}) {
    me.attribute.weaponDefense = defense;
    me.WeaponAddBall(10'000);
    int broken = 0;
    for (int shot = 0; shot < 10'000; ++shot) {
      me.WeaponFire(0, cannon);
      if (me.GetDanger("weapon", 0)) ++broken;
      // Mended after the count, so one break isn't counted again for the shots after it.
      me.WeaponRepair(0);
    }
    // At defence 100 the margin is 0 as well, so not one break is allowed.
    EXPECT_NEAR(broken, percent * 100, percent * 15) << defense;
  }
}

TEST_F(DuelCannonsTest, AHurtGunnerIsSlowUntilHeHasFiredAgain) {
  // The 1 lengthens the first interval to 5 seconds. The 3 run out before that, yet the danger
  // stays until the gunner has fired.
  me.AddDanger("sailor", 0, 1, 3);
  RunTo(5);
  EXPECT_EQ(cannon.lastFireTime, 5);
  EXPECT_TRUE(me.GetDanger("sailor", 0));
  RunTo(9);
  EXPECT_EQ(cannon.lastFireTime, 9);
  EXPECT_FALSE(me.GetDanger("sailor", 0));
}

TEST_F(DuelCannonsTest, AHitStartsAFireThatBurnsOutSoonerOnAMonster) {
  FightAttributionBall ball;
  Shell("Shell_0004").ApplyTo(ball, 2);
  me.attribute.fireDefense = 100;
  duel.DoBallEffect(foe, me, ball, 0);
  EXPECT_TRUE(me.listDanger.empty());

  me.attribute.fireDefense = 0;
  duel.DoBallEffect(foe, me, ball, 0);
  duel.DoBallEffect(me, foe, ball, 0);
  me.AddDanger("fire", 2, 0, 99);
  RunTo(6);
  EXPECT_TRUE(foe.GetDanger("fire", 1));
  // Relief puts out the 99-second fire; the other two burn out by themselves, the foe's by 10 and
  // the player's just after.
  duel.DisasterRelief("fire", 2);
  RunTo(10);
  EXPECT_TRUE(foe.listDanger.empty());
  EXPECT_TRUE(me.GetDanger("fire", 1));
  RunTo(10.125f);
  EXPECT_TRUE(me.listDanger.empty());
}

TEST_F(DuelCannonsTest, WhatEachImmunityAndCureLeaves) {
  using Action = std::function<void(FightCompositeRole&)>;
  const Action nothing = [](auto&) {};
  const std::vector<std::string> all = {"fire",   "weapon",  "weaponReload",
                                        "sailor", "leaking", "fog"};
  const std::tuple<Action, Action, std::string> cases[] = {
      {[](auto& ship) { ship.immuneDanger = true; }, nothing, "weaponReload "},
      {[](auto& ship) { ship.attribute.immuneDebuff = 1; }, nothing, "weaponReload "},
      {[](auto& ship) { ship.immuneDangerFire = true; }, nothing,
       "weapon weaponReload sailor leaking fog "},
      {nothing, [](auto& ship) { ship.DisasterClearAll(); }, "weaponReload "},
      {nothing, [](auto& ship) { ship.DoEffect("clearShip", "", 0); },
       "weapon weaponReload sailor fog "},
      {nothing, [](auto& ship) { ship.DoEffect("clearWeapon", "", 0); },
       "fire sailor leaking fog "},
  };
  for (const auto& [before, after, expected] : cases) {
    // A new ship per row, with the dangers at slots of their own. A reload survives both general
    // immunities and the general cure, and goes with clearWeapon alone.
    FightCompositeRole ship("without cannons", kShip, "", 1);
    before(ship);
    for (int pos = 0; pos < std::ssize(all); ++pos) {
      ship.AddDanger(all[pos], pos, 0, 9);
    }
    after(ship);
    std::string left;
    for (int pos = 0; pos < std::ssize(all); ++pos) {
      if (ship.GetDanger(all[pos], pos)) left += all[pos] + " ";
    }
    EXPECT_EQ(left, expected);
  }
}

TEST_F(DuelCannonsTest, ABroadsideThatSetsItselfOffEndsWithTheBalls) {
  me.AddDanger("drunken", 0, 0, 9);
  // A negative count must also read as empty, or the salvo would set itself off without end. Slot
  // 0 is drunken and keeps its 3 balls.
  me.dicWeapont.at(1).ballNum = -1;
  AddTrigger(me, "attack1", 1, "weaponFire");
  me.DoEffect("weaponFire", "", 0);
  EXPECT_EQ(cannon.ballNum, 3);
  EXPECT_EQ(me.dicWeapont.at(4).ballNum, 0);
}

TEST_F(DuelCannonsTest, ABallDriftsPastTheCannonsButNotWhileItFalls) {
  FightCompositeBall ball(1, "", 1, 0, 30);
  for (const auto& [time, slot] :
       {std::pair{1.5f, 4}, {4.9f, 4}, {5, 3}, {9, 2}, {14, 0}, {20, 0}}) {
    EXPECT_EQ(ball.SlotAt(time), slot) << time;
  }
  // Without a fall the ball is at slot 2 by 9; the time spent falling doesn't move it on, so it is
  // still at 3.
  ball.SetFall(3, 5);
  EXPECT_EQ(ball.SlotAt(9), 3);
  EXPECT_EQ(ball.endTime, 7);
}

TEST_F(DuelCannonsTest, AFallIsADisasterOnceAndMayOutlastItsBall) {
  me.listBall.emplace_back(7, "", 1, 0, 30).SetFall(1, 5);
  RunTo(2);
  duel.DisasterRelief("specialBallFall", 7);
  EXPECT_EQ(me.listBall.at(0).fallEndTime, 2);

  me.listBall.emplace_back(8, "", 1, 0, 30).SetFall(3, 5);
  RunTo(4);
  duel.WeaponBallClick(8);
  RunTo(5);
  EXPECT_EQ(me.listBall.size(), 1u);
  EXPECT_TRUE(me.GetDanger("specialBallFall", 8));
  RunTo(6);
  EXPECT_TRUE(me.listDanger.empty());
  duel.WeaponBallClick(8);
  EXPECT_EQ(log.Take(LogLevel::Info, "not find ball: 8 time:6"), 1);
}

TEST_F(DuelCannonsTest, AContinuousBallAttacksThreeTimesForOneBall) {
  duel.dicBallInfo.Add(Shell("Shell_0002"));
  AddTrigger(me, "attack1", 1, "attr", "speed");
  // A start of -20 makes the ball 20 seconds old, enough to have drifted to slot 0.
  me.listBall.emplace_back(1, "Shell_0002", 1, -20, 30);
  duel.WeaponBallClick(1);
  EXPECT_EQ(cannon.nextBallId, "Shell_0002");
  RunTo(4.125f);
  // The five cannons fire once each, and slot 0 adds a second and later a third attack while its
  // count drops by one.
  EXPECT_EQ(me.attribute.speed, 5 + 1);
  RunTo(7);
  EXPECT_EQ(me.attribute.speed, 5 + 2);
  EXPECT_EQ(cannon.ballNum, 2);
  EXPECT_EQ(cannon.nextBallId, "");
}

TEST_F(DuelCannonsTest, ABallsLevelPicksItsBonus) {
  // Levels outside the two listed give 0 but keep the name of the effect.
  for (const auto& [level, bonus, rate] :
       {std::tuple{1, 0.5f, 0.25f}, {2, 1.5f, 1}, {3, 0, 0}, {0, 0, 0}}) {
    FightAttributionBall ball;
    Shell("Shell_0005").ApplyTo(ball, level);
    EXPECT_EQ(ball.hitEffect, "leaking");
    EXPECT_EQ(ball.damageBonus2, bonus);
    EXPECT_EQ(ball.hitEffectRate, rate);
  }
}

TEST_F(DuelCannonsTest, AMonsterLoadsItsOwnBallsWhereItHasACannon) {
  foe.listBall.emplace_back(1, "unknown", 1, 0.5f, 2).autoClickTime = 1;
  foe.listBall.emplace_back(2, "too late", 1, -20, 20).autoClickTime = 1;
  foe.listBall.emplace_back(3, "drawn", 1, 10, 20);
  // Ball 2 is old enough to lie at slot 0, which now has no cannon to take it.
  foe.dicWeapont.erase(0);
  RunTo(2);
  EXPECT_EQ(foe.dicWeapont.at(4).nextBallId, "unknown");
  ASSERT_EQ(foe.listBall.size(), 1u);
  EXPECT_NEAR(foe.listBall[0].autoClickTime, 15, 5);
  RunTo(4);
  EXPECT_EQ(foe.dicWeapont.at(4).lastFireTime, 4);
}

}  // namespace
}  // namespace velkor
