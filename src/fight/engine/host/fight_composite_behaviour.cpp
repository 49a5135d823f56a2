/*
 * Keeps what live and recorded fights share: the player's user id and the delivery of waiting
 * reports to listeners.
 */
#include "fight/engine/host/fight_composite_behaviour.h"

#include <utility>

namespace velkor {

void FightCompositeBehaviour::InitFight(FightTypeCode /*fightType*/, const FightData& fightData) {
  owerId = fightData.selfBattleData ? fightData.selfBattleData->userData.userID : "";
}

void FightCompositeBehaviour::OnFrame() {
  if (!reciveEvent.HasListeners()) return;

  // The list is emptied before delivery, so a report added by a listener waits for the next frame
  // and does not disturb this loop.
  FightReports due = std::exchange(listReport, {});
  SortReports(due);
  for (const std::shared_ptr<FightReport>& report : due) {
    reciveEvent(report);
  }
}

}  // namespace velkor
