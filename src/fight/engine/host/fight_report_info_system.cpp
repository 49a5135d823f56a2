/*
 * Records the reports of one host beside the fight's input, and writes them to a file at the game
 * over.
 */
#include "fight/engine/host/fight_report_info_system.h"

#include "fight/engine/host/fight_composite_behaviour.h"
#include "platform/core/file.h"
#include "platform/scene/device.h"

namespace velkor {

std::string FightReportInfoSystem::FilePath() {
  return World::Get<Device>().dataFolder + "/BundleResources/Guide/fightReport.txt";
}

void FightReportInfoSystem::FightStart(FightCompositeBehaviour& fightComposite,
                                       std::string strPlayerJson) {
  // Without this the old fight's reports would mix into the new recording. The reference is empty
  // if that host has been destroyed.
  if (host) host->reciveEvent.Unsubscribe(*this);
  host = fightComposite;
  recording = {.input = std::move(strPlayerJson)};
  // Reports delivered before this point are missing from the recording, so subscribe before the
  // host's first delivery.
  host->reciveEvent.Subscribe(*this, &FightReportInfoSystem::ReciveHandler);
}

void FightReportInfoSystem::Save() const {
  WriteFile(FilePath(), recording.ToString());
}

void FightReportInfoSystem::ReciveHandler(const std::shared_ptr<FightReport>& report) {
  // Added before the check, so the saved recording includes the game over itself.
  recording.reports.push_back(report);
  if (report->Is(ReportType::GameOver)) Save();
}

}  // namespace velkor
