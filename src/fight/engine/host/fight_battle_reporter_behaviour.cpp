/*
 * Plays a recording back by moving its reports into `listReport` as their times come. `InitReport`
 * releases the opening ones at once, and after `StartBattle` the clock in `OnFrame` releases the
 * rest.
 */
#include "fight/engine/host/fight_battle_reporter_behaviour.h"

#include "fight/engine/reports/fight_replay_text.h"
#include "platform/scene/time.h"

namespace velkor {
namespace {

bool IsOpening(const FightReport& report) {
  return report.Is(ReportType::FightOnBattlefield) || report.Is(ReportType::CannonOnBattlefield) ||
         report.Is(ReportType::TeamReady);
}

}  // namespace

std::string FightBattleReporterBehaviour::InitReport(const std::string& text) {
  FightReplayText replay = FightReplayText::Parse(text);
  list = std::move(replay.reports);
  time = 0;
  // Only the unbroken run of opening reports at the front is released. One that follows another
  // kind waits for its time.
  for (index = 0; index < list.size() && IsOpening(*list[index]); ++index) {
    listReport.push_back(list[index]);
  }
  return replay.input;
}

void FightBattleReporterBehaviour::OnFrame() {
  // Delivery comes first, so reports released below go out in the next frame.
  FightCompositeBehaviour::OnFrame();
  if (!isFight) return;

  time += Time::Delta();
  // One long frame can release several: at time 0.25, reports for 0.1 and 0.2 go and one for 0.5
  // stays. A later report holds back those behind it, so the list has to be in time order.
  while (index < list.size() && list[index]->time <= time) {
    listReport.push_back(list[index++]);
    if (index == list.size()) isFight = false;
  }
}

}  // namespace velkor
