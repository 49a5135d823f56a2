/*
 * Lets "a" cast chains of finders, filters, sorters and checks, and compares the roles that are
 * left as targets. The constructor's five roles serve all the tests, so changing one of their
 * values can shift expectations in several places. Check joins a common prefix with each case's
 * own chain, casts the result and compares the ids, order included. "stopped" stands for a chain
 * that broke off, which differs from one that went on without targets.
 */
#include "tests/fight/engine/fight_test.h"

namespace velkor {
namespace {

/// Each case is a chain that "a" casts, and the targets that it ends with.
class Targets : public FightTest {
 protected:
  struct Case {
    Chain chain;
    std::string targets;
  };

  //        rear   front | front   rear
  // row 3         b     | y
  // row 1         a     | x       z
  Targets() {
    Ours("a", 13).Range = 2;
    Ours("b", 12);
    FightSeamanData& x = Theirs("x", 13);
    x.CurHp = 500;
    x.Defense = 5;
    x.Tag = "Pirate,1;Cook,2";
    FightSeamanData& y = Theirs("y", 12);
    // Full at 400, y has the least hp by amount but the largest share of its own maximum, so
    // sorting by amount and by share give different orders.
    y.HP = 400;
    y.Attack = 300;
    y.Range = 3;
    y.Tag = "Pirate,1";
    y.SkillData = {{"punch", 1}};
    FightSeamanData& z = Theirs("z", 1);
    z.CurHp = 700;
    z.Attack = 50;
    z.Defense = 9;
    z.CurMp = 100;
    Start();
  }

  // The cases run one after another in the same fight, so a chain that moved or hurt a role would
  // affect the cases below it. The number in a failure message counts from 0 in list order.
  void Check(const std::vector<Case>& cases, const Chain& prefix = {}) {
    for (int index = 0; const Case& one : cases) {
      Chain chain = prefix;
      chain.insert(chain.end(), one.chain.begin(), one.chain.end());
      EXPECT_EQ(Cast("a", chain), one.targets) << "case " << index;
      ++index;
    }
  }
};

TEST_F(Targets, Finders) {
  // The second number limits the distance and the third the count: {1, 1} reaches nobody and
  // stops, while {1, 99, 2} takes two of the three enemies. FindTargetFilteCur leaves out the
  // current target, so after x it finds y. Looking for a ship in this fight gives an empty list
  // without stopping the chain.
  Check({
      {{Do(Code::FindTarget, {1})}, "x"},
      {{Do(Code::FindTarget, {1, 1})}, "stopped"},
      {{Do(Code::FindTarget, {1, 99, 2})}, "x y"},
      {{Do(Code::FindTarget, {0, 2})}, "a x b"},
      {{Do(Code::FindTarget, {2, 99})}, "b"},
      {{Do(Code::FindTarget, {3})}, "a"},
      {{Do(Code::FindTarget, {4, 99})}, "a b"},
      {{Do(Code::FindTarget, {1}), Do(Code::FindTargetFilteCur, {1, 99, 1})}, "y"},
      {{Do(Code::FindTargetFromEffect, {1})}, "a"},
      {{Do(Code::FindTargetFromAttackData)}, "stopped"},
      {{Self(), Do(Code::FindTargetShip, {0})}, ""},
      {{Do(Code::FindTargetCrew, {0})}, "stopped"},
      {{Do(Code::FindTargetCrew, {2})}, "b x y z"},
      {{Do(Code::FindTargetCrew, {3})}, "a"},
      {{Do(Code::AreaAttack, {2, 99}, {"cure"})}, "b"},
  });
}

TEST_F(Targets, ShapesAimedAtTheFirstTarget) {
  // The prefix makes x the target, and the fourth number then selects a shape aimed at it. A size
  // of 2,000,000,000 has to work as a merely large one, though doubling it would overflow a 32-bit
  // int. With "a" as its own target the same kind of shape stops the chain.
  Check(
      {
          {{Do(Code::FindTarget, {1, 2, 0, 1})}, "x y"},
          {{Do(Code::FindTarget, {1, 9, 0, 2})}, "x z"},
          {{Do(Code::FindTarget, {1, 2, 0, 3})}, "x"},
          {{Do(Code::FindTarget, {1, 4, 0, 4})}, "x"},
          {{Do(Code::FindTarget, {1, 2'000'000'000, 0, 4})}, "x z"},
          {{Self(), Do(Code::FindTarget, {1, 9, 0, 4})}, "stopped"},
      },
      {Do(Code::FindTarget, {1})});
}

TEST_F(Targets, Filters) {
  // Moves z so that the column and zone filters can tell it from x and y. Neighbours in a row are
  // two columns apart in doubled coordinates, so the second jump goes one cell further.
  Role("z").JumpTo(DoubledCoord{3, 1}.RdoubledToCube2());
  Role("z").JumpTo(DoubledCoord{5, 1}.RdoubledToCube2());
  // The hp limits include the limit itself: z, with 700 of 1000, passes both "at most 70 percent"
  // and "at least 70 percent". Modes 2 and 3 compare the amount instead, so 500 keeps x and y, and
  // 701 is more than anyone has.
  Check(
      {
          {{Do(Code::FilterTargetSkill, {0}, {"punch"})}, "y"},
          {{Do(Code::FilterTargetSkill, {0}, {"none"})}, ""},
          {{Do(Code::FilterTargetHpCompare, {0, 70})}, "x z"},
          {{Do(Code::FilterTargetHpCompare, {1, 70})}, "y z"},
          {{Do(Code::FilterTargetHpCompare, {2, 500})}, "x y"},
          {{Do(Code::FilterTargetHpCompare, {3, 701})}, "stopped"},
          {{Do(Code::FilterTag, {0}, {"Pirate"})}, "x y"},
          {{Do(Code::FilterTag, {1}, {"Pirate"})}, "z"},
          {{Do(Code::FilterTag, {2}, {"Pirate"})}, "x y z"},
          {{Do(Code::FilterTargetCol, {0, 0})}, "z"},
          {{Do(Code::FilterSameCol, {0})}, "x y"},
          {{Do(Code::FilterRange, {1, 0})}, "x z"},
          {{Do(Code::FilterRange, {3, 1})}, "y"},
          {{Do(Code::FilterPositionZone, {1})}, "z"},
          {{Do(Code::FilterPositionZoneCol, {1, 0})}, "x y"},
      },
      {Enemies()});
}

TEST_F(Targets, Sorters) {
  // Hp modes 0 and 1 sort by share (x 50, z 70, y 100 percent) and modes 2 and 3 by amount (y 400,
  // x 500, z 700); the second number is how many to keep, and 0 keeps none. Mode 0 means different
  // directions elsewhere: attack rises from z with 50 to y with 300, while defence falls from z
  // with 9 through x with 5.
  Check(
      {
          {{Do(Code::FilterTargetHpSort, {0, 9})}, "x z y"},
          {{Do(Code::FilterTargetHpSort, {1, 9})}, "y z x"},
          {{Do(Code::FilterTargetHpSort, {2, 9})}, "y x z"},
          {{Do(Code::FilterTargetHpSort, {3, 2})}, "z x"},
          {{Do(Code::FilterTargetHpSort, {0, 0})}, ""},
          {{Do(Code::FilterTargetDistanceSort, {1, 0})}, "z y x"},
          {{Do(Code::SortTargetAttack, {0, 9})}, "z x y"},
          {{Do(Code::SortTargetDefent, {0, 9})}, "z x y"},
          {{Do(Code::SortTargetDefent, {1, 1})}, "y"},
      },
      {Enemies()});

  std::set<std::string> draws;
  // Two of three roles in either order make six pairs. If they are equally likely, 60 draws miss
  // one of them about once in ten thousand runs.
  for (int i = 0; i < 60; ++i) {
    draws.insert(Cast("a", {Enemies(), Do(Code::FilterTargetRandom, {2})}));
  }
  EXPECT_THAT(draws, testing::ElementsAre("x y", "x z", "y x", "y z", "z x", "z y"));
}

TEST_F(Targets, Checks) {
  const std::string passed = "x y z";
  // Gives x a status for the CheckStatus cases to find, so it must come before Check.
  Role("x").StatusChange(RoleStatus::Undead, 1);
  // A check passes the targets on unchanged or stops the chain. The number comparisons are strict:
  // with three targets, "fewer than 4" and "more than 2" pass, while "fewer than 3" and "more than
  // 3" stop. The last two cases show that these checks let an empty list through.
  Check(
      {
          {{Do(Code::CheckTagNum, {1, 1}, {"Pirate"})}, passed},
          {{Do(Code::CheckTagNum, {2, 1}, {"Pirate"})}, "stopped"},
          {{Do(Code::CheckTagKindNum, {0, 1, 1})}, passed},
          {{Do(Code::CheckTagKindNum, {1, 1, 1})}, "stopped"},
          {{Do(Code::CheckTargetNum, {4, 0})}, passed},
          {{Do(Code::CheckTargetNum, {3, 0})}, "stopped"},
          {{Do(Code::CheckTargetNum, {2, 1})}, passed},
          {{Do(Code::CheckTargetNum, {3, 1})}, "stopped"},
          {{Do(Code::CheckColNum, {3, 1, 1})}, passed},
          {{Do(Code::CheckColNum, {0, 1, 1})}, "stopped"},
          {{Do(Code::CheckZone, {0})}, passed},
          {{Do(Code::CheckZone, {1})}, "stopped"},
          {{Do(Code::CheckStatus, {1, 1})}, passed},
          {{Do(Code::CheckStatus, {3, 1})}, "stopped"},
          {{Do(Code::CheckMp, {1, 0})}, passed},
          {{Do(Code::CheckMp, {0, 0})}, "stopped"},
          {{Do(Code::FilterTargetSkill, {0}, {"none"}), Do(Code::CheckZone, {1})}, ""},
          {{Do(Code::FilterTargetSkill, {0}, {"none"}), Do(Code::CheckStatus, {3, 0})}, ""},
      },
      {Enemies()});
}

}  // namespace
}  // namespace velkor
