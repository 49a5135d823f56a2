/*
 * Plays the sample crew fight and the sample ship fight to their end with automatic skills, and
 * checks that they can be won, that they use the skills that have effects, and that the seed
 * decides them. Play does the whole run and returns the reports. It resets the data, the seed and
 * the store's globals before Build, and the comparison of recordings depends on that.
 */
#include "fight/engine/reports/fight_replay_text.h"
#include "platform/core/json_records.h"
#include "platform/core/random.h"
#include "tests/fight/engine/fight_test.h"
#include "tests/support/sample_fight.h"

namespace velkor {
namespace {

class SampleFights : public FightTest {
 protected:
  SampleFights() { LoadSampleFightTables(store.tables); }

  FightReports Play(FightTypeCode type, int seed) {
    const std::string name = type == FightTypeCode::Crew ? "CrewBattle" : "ShipBattle";
    data = FromJson<FightData>(ReadSampleFile("bundles/Fight3D/inputs/" + name + ".txt"));
    Random::Seed(seed);
    // Without this the report ids would run on from the play before, and two recordings of one
    // seed would differ.
    store.globals = {};  // Each play is a run of the game of its own.
    Build(type);
    battle->SetAutoSkill(true);
    battle->PrepareFight();
    battle->StartBattle();
    // One second more than the time limit, so a fight that is decided by the clock also gets to
    // its GameOver.
    Run(BattleComposite::TimeMax + 1);
    return Take();
  }
};

TEST_F(SampleFights, UseEverySkillWithoutAnErrorAndCanBeWon) {
  // Gathered over all twelve plays, six of each type, because a skill may belong to just one type
  // of fight or stay unused under some seeds.
  std::set<std::string> skillsUsed;
  for (const FightTypeCode type : {FightTypeCode::Crew, FightTypeCode::Ship}) {
    int wins = 0;
    for (int seed = 0; seed < 6; ++seed) {
      for (const auto& report : Play(type, seed)) {
        if (report->Is(ReportType::GameOver) && report->playerId == "player") ++wins;
        const auto* done = dynamic_cast<const FightReportRoleSkillDone*>(report.get());
        if (done) skillsUsed.insert(done->skillId);
      }
    }
    EXPECT_GE(wins, 4);
  }
  for (const auto& [id, skill] : store.tables.dicSkillInfo) {
    // A skill without effects is excused, whether or not it was cast.
    EXPECT_TRUE(skillsUsed.contains(id) || skill->effectIds.empty()) << id;
  }
}

TEST_F(SampleFights, AreDecidedByTheSeedAndReadBackFromTheirRecordings) {
  for (const FightTypeCode type : {FightTypeCode::Crew, FightTypeCode::Ship}) {
    const auto record = [&](int seed) { return FightReplayText{"", Play(type, seed)}.ToString(); };
    const std::string recording = record(1);
    EXPECT_TRUE(record(1) == recording);
    // A second seed must give another recording; otherwise the equality above would also hold for
    // fights that ignore the seed.
    EXPECT_FALSE(record(2) == recording);
    EXPECT_TRUE(FightReplayText::Parse(recording).ToString() == recording);
  }
}

}  // namespace
}  // namespace velkor
