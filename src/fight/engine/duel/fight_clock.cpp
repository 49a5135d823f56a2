/*
 * Both functions look at the shared host anew on each call and treat a null one as a stopped
 * clock.
 */
#include "fight/engine/duel/fight_clock.h"

#include "fight/engine/host/fight_composite_behaviour.h"

namespace velkor {

float FightClock() {
  const auto& host = FightCompositeBehaviour::instance;
  return host ? host->GetTime() : 0;
}

bool IsFightRunning() {
  const auto& host = FightCompositeBehaviour::instance;
  return host && host->IsFight();
}

}  // namespace velkor
