/*
 * Runs the fight engine on random tables for 200 seeds and demands that it neither crashes nor
 * hangs nor reports more than one game over per fight. DrawRows writes one row of several tables
 * under a common id, and DrawSides hands such ids to both sides as skills. Both draw through the
 * Any helpers, which take their numbers from Random. Random is seeded at the top of each pass,
 * before the first draw, so the seed named in a failure brings the same fight back.
 */
#include <climits>

#include "platform/core/json_records.h"
#include "platform/core/random.h"
#include "tests/fight/engine/fight_test.h"

namespace velkor {
namespace {

/// Every table has the rows "0" to "5", so most keys name something.
constexpr int kRows = 6;

// The index runs from 0 to one below the size, so the list must not be empty. An entry's weight is
// the number of times it is listed: in AnyNumber, 0 fills 3 of 15 places and comes up in a fifth
// of the draws.
template <class T>
T AnyOf(std::initializer_list<T> choices) {
  return choices.begin()[Random::Range(0, static_cast<int>(choices.size()))];
}

std::string AnyId() {
  return std::to_string(Random::Range(0, kRows));
}

// INT_MAX, INT_MIN and -1 push sums, products and indexes to their limits, while the repeated 0
// and 1 keep many rows close to ordinary ones.
int AnyNumber() {
  return AnyOf({0, 0, 0, 1, 1, 1, 2, 3, 4, 50, 100, 500, -1, INT_MAX, INT_MIN});
}

std::string AnyAttribute() {
  return AnyOf(
      {"hp", "hp%", "attack", "attackSpeed", "anger", "range", "moveSpeed", "dizz", "fly", "hide"});
}

FightEffectActionInfo AnyAction() {
  const Code code =
      AnyOf({Code::Attack, Code::FindTarget, Code::FindTargetFromEffect, Code::BuffAdd,
             Code::BuffRemove, Code::AuraAdd, Code::AuraRemove, Code::SkillCast});
  // Picks evenly among six sources: five ranges, whose upper ends are excluded, and a list of
  // single codes. The return below then takes this code or the common one with equal chance. Every
  // source is evaluated before one is picked, so unused draws advance Random too.
  const int rareCode = AnyOf({Random::Range(1, 16), Random::Range(20, 27), Random::Range(30, 44),
                              10 * Random::Range(5, 22), Random::Range(210, 218),
                              AnyOf({91, 101, 161, 181, 182, 300, 400, 500, 501})});
  return Do(AnyOf({code, Code{rareCode}}),
            {AnyNumber(), AnyNumber(), AnyNumber(), AnyNumber(), AnyNumber()},
            {AnyOf({AnyId(), AnyId(), AnyAttribute()}), AnyOf({AnyId(), AnyId() + ",1"})});
}

/// Fights on tables of nonsense, which is worth most in a build with sanitizers.
class RandomTables : public FightTest {
 protected:
  // The id doubles as the value of Type, of the damage type and of targetType, so the six rows
  // spread 0 to 5 over those fields. Effect ids are drawn from the same six, so a row's effects
  // can lead back to the row itself.
  void DrawRows(const std::string& id) {
    const auto effectIds = [] { return ToJson(std::vector{AnyId(), AnyId()}); };
    // The chain opens with a finder, which gives the three random actions targets to work on.
    AddEffect(id, TriggerType{AnyOf({0,  0,  1,  2,  3,  11, 20, 22, 30, 32, 33,  40, 41,
                                     50, 60, 61, 62, 80, 81, 83, 86, 90, 91, 120, 130})},
              {AnyOf({Self(), Enemies()}), AnyAction(), AnyAction(), AnyAction()},
              TriggerSpace{AnyOf({0, 0, 0, 1})});
    AddRow(store.tables.dicSkillInfo,
           fmt::format(R"({{"id": "{}", "Type": {}, "effectIds": {}}})", id, id, effectIds()));
    AddRow(store.tables.dicDamageInfo,
           fmt::format(R"({{"damageId": "{}", "type": {}, "damageBase": {}, "bouns": [{}]}})", id,
                       id, AnyId(), AnyNumber()));
    AddRow(store.tables.dicShieldInfo,
           fmt::format(R"({{"id": "{}", "duration": 500, "properties": {}, "bouns": [{}]}})", id,
                       id, AnyNumber()));
    // Holds the fields that aura and buff rows share, without the outer braces, so that each row
    // can add its own fields after them.
    const std::string lasting =
        fmt::format(R"("id": "{}", "attr": "{}", "attrValue": [{}], "effectIds": {})", id,
                    AnyAttribute(), AnyNumber(), effectIds());
    AddRow(store.tables.dicAuraInfo,
           fmt::format(R"({{{}, "targetType": {}, "duration": 300}})", lasting, id));
    AddRow(
        store.tables.dicBuffInfo,
        fmt::format(
            R"({{{}, "trigger": 6, "interval": 200, "duration": [700], "stack": 3, "damageId": "{}"}})",
            lasting, id));
  }

  void DrawSides() {
    for (FightPlayerData* side : {&*data.selfBattleData, &*data.enemyBattleData}) {
      // The ship and the team get the same drawn skill, as the inner assignment's result feeds the
      // outer one.
      side->teamSkills = side->shipData->SkillData = {{AnyId(), 1}};
      for (FightSeamanData& crew : side->seamanData) {
        // A crew member starts with 100 mp. Besides two random skills it has the basic attack
        // "hit", so it can still fight when the random ones do nothing.
        crew.CurMp = 100;
        crew.SkillData = {{AnyId(), AnyNumber()}, {AnyId(), 1}, {"hit", 1}};
      }
    }
  }
};

TEST_F(RandomTables, NeverCrashHangOrEndAFightTwice) {
  FaceOff();
  Ours("b", 12);
  Theirs("y", 12);
  for (int seed = 0; seed < 200; ++seed) {
    Random::Seed(seed);
    // Clears out the effects of the seed before. This has to precede AddSkill and DrawRows, which
    // write the rows that this pass uses.
    store.tables.dicEffectInfo = {};
    AddSkill("hit", SkillType::BasicAttack, TriggerType::None, {Do(Code::Attack, {}, {"hit"})});
    for (int row = 0; row < kRows; ++row) {
      DrawRows(std::to_string(row));
    }
    DrawSides();

    // Seeds 0, 4, 8 and so on play a ship fight, which makes 50 of the 200.
    Build(seed % 4 == 0 ? FightTypeCode::Ship : FightTypeCode::Crew);
    battle->PrepareFight();
    battle->StartBattle();
    Run(4);
    ASSERT_LE(Take<FightReportGameOver>().size(), 1u) << "seed " << seed;
    // The result is ignored, since a nonsense table may log errors or none.
    log.Take(LogLevel::Error, "");
  }
}

}  // namespace
}  // namespace velkor
