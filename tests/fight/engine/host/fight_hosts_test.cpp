/*
 * Runs the two fight hosts, one that works a fight out live and one that plays recorded reports
 * back, and checks what reaches the subscribers of their reciveEvent. The constructor fills the
 * world's fight tables before a test body starts. StartLive takes the live host through InitFight,
 * PrepareFight and StartBattle in that order, and Listen gathers what a host sends in the shared
 * list "heard". The last test joins both hosts: it records a live fight to a file and expects the
 * replay of that file to send the same reports.
 */
#include "fight/engine/fight_store.h"
#include "fight/engine/host/fight_battle_composite_behaviour.h"
#include "fight/engine/host/fight_battle_reporter_behaviour.h"
#include "fight/engine/host/fight_report_info_system.h"
#include "fight/engine/host/fight_tables.h"
#include "platform/core/json_records.h"
#include "tests/support/frame_fixture.h"
#include "tests/support/sample_fight.h"

namespace velkor {
namespace {

using testing::ElementsAre;

class FightHosts : public FrameTest {
 protected:
  FightHosts() { LoadSampleFightTables(World::Get<FightStore>().tables); }

  // Appends to the fixture's one list, whichever host is given. A test that listens to a second
  // host has to empty the list first, as the recording test does with std::exchange.
  void Listen(FightCompositeBehaviour& host) {
    host.reciveEvent.Subscribe([&](const auto& report) { heard.push_back(report); });
  }

  void StartLive() {
    live->InitFight(FightTypeCode::Crew, FromJson<FightData>(input));
    live->PrepareFight();
    live->StartBattle();
  }

  std::vector<int> HeardIds() const {
    std::vector<int> ids;
    for (const auto& report : heard) {
      ids.push_back(report->id);
    }
    return ids;
  }

  const std::string input = ReadSampleFile("tools/guide_fight.json");
  Ref<SceneObject> object = SceneObject::Create("Fight");
  Ref<FightBattleCompositeBehaviour> live = object->AddComponent<FightBattleCompositeBehaviour>();
  Ref<FightBattleReporterBehaviour> replay = object->AddComponent<FightBattleReporterBehaviour>();
  FightReports heard;
};

TEST_F(FightHosts, TablesComeFromTheirBundle) {
  // The bundle holds SkillData but no BuffData. The load fails at the missing table, yet the row
  // "new" is already in the store, so tables read before the failure stay replaced.
  Install("Fight3D", {{"SkillData.txt", R"([{"id": "new"}])"}});
  EXPECT_THAT(LoadFightTables, Fails("BuffData is missing"));
  EXPECT_TRUE(World::Get<FightStore>().tables.dicSkillInfo.Find("new"));
  log.Take(LogLevel::Error, "BuffData");
}

TEST_F(FightHosts, ReportsWaitForAListenerAndComeOnceInOrder) {
  StartLive();
  StepSeconds(3);
  // Three seconds have passed with nobody subscribed, so the reports counted below were held back.
  // This first listener throws on GameStart; the exception is logged once and the second listener
  // still gets its reports.
  live->reciveEvent.Subscribe([](const auto& report) {
    if (report->Is(ReportType::GameStart)) throw Error("a listener's mistake");
  });
  Listen(*live);
  Step(3);

  EXPECT_EQ(log.Take(LogLevel::Exception, "a listener's mistake"), 1);
  ASSERT_GT(heard.size(), 20u);
  EXPECT_TRUE(heard.front()->Is(ReportType::FightOnBattlefield));
  const std::vector<int> ids = HeardIds();
  // Looks for a neighbouring pair whose first id is not smaller, such as 4, 4 or 5, 4. Finding
  // none proves that the ids strictly rise, so no report came twice.
  EXPECT_EQ(std::ranges::adjacent_find(ids, std::greater_equal()), ids.end());
}

TEST_F(FightHosts, TheLiveClockFollowsPausesAndTheTimeScale) {
  StartLive();
  live->PauseFight();
  StepSeconds(1);
  EXPECT_EQ(live->GetTime(), 0);

  live->PlayFight();
  Time::SetScale(2);
  Step(50);
  EXPECT_NEAR(live->GetTime(), 2, 0.03);
}

TEST_F(FightHosts, BadInputLeavesNoFightBehind) {
  auto data = FromJson<FightData>(input);
  // One bad position among the enemy's crew fails the whole InitFight. Starting the battle
  // afterwards must do nothing: no report, no running fight and no owner id.
  data.enemyBattleData->seamanData[1].Position = -1;
  EXPECT_THAT([&] { live->InitFight(FightTypeCode::Crew, data); }, Fails("Position"));

  Listen(*live);
  live->StartBattle();
  Step(2);
  EXPECT_FALSE(live->IsFight());
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(live->OwerId(), "");
}

TEST_F(FightHosts, AReplayReleasesByItsClockAndDeliversAFrameLater) {
  // The text is the fight's input, then "&", then the list of reports. Report 1 is heard without
  // StartBattle, while GameStart waits for it.
  replay->InitReport(R"({}&[{"id": 1, "type": "TeamReady"}, {"id": 2, "type": "GameStart"},
                           {"id": 3, "type": "GameOver", "time": 0.05}])");
  Listen(*replay);
  Step(5);
  EXPECT_THAT(HeardIds(), ElementsAre(1));

  replay->StartBattle();
  // No PlayFight follows, yet report 3 arrives on the fourth step, so a pause does not hold the
  // replay back. IsFight is false one step earlier, because a report is released in one frame and
  // heard in the next.
  replay->PauseFight();
  Step(3);
  EXPECT_THAT(HeardIds(), ElementsAre(1, 2));
  EXPECT_FALSE(replay->IsFight());
  Step();
  EXPECT_THAT(HeardIds(), ElementsAre(1, 2, 3));
}

TEST_F(FightHosts, ARecordedFightReplaysReportForReport) {
  // Recorder and listener are both attached before the fight is set up, so that neither misses its
  // first reports.
  FightReportInfoSystem::instance().FightStart(*live, input);
  Listen(*live);
  StartLive();
  StepSeconds(91);
  // Cuts off what came after GameOver, so the replay has to end with that report. Had none come,
  // the list would run empty and at() would throw on the wrapped index instead of looping on.
  while (!heard.at(heard.size() - 1)->Is(ReportType::GameOver)) {
    heard.pop_back();
  }
  const std::string played = ToJson(std::exchange(heard, {}));

  EXPECT_EQ(replay->InitReport(ReadFile(FightReportInfoSystem::FilePath()).value()), input);
  Listen(*replay);
  replay->StartBattle();
  StepSeconds(91);
  EXPECT_TRUE(ToJson(heard) == played);
}

}  // namespace
}  // namespace velkor
