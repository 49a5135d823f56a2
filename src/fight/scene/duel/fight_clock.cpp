/*
 * Each function asks its own half of DuelClock first and the fight host second, so either half can
 * be replaced alone; with neither, the time is 0 and nothing runs.
 */
#include "fight/scene/duel/fight_clock.h"

#include "fight/engine/host/fight_composite_behaviour.h"
#include "platform/scene/world.h"

namespace velkor {

float FightClock() {
  const DuelClock& clock = World::Get<DuelClock>();
  if (clock.seconds) return clock.seconds();
  const auto& host = FightCompositeBehaviour::instance;
  return host ? host->GetTime() : 0;
}

bool IsFightRunning() {
  const DuelClock& clock = World::Get<DuelClock>();
  if (clock.running) return clock.running();
  const auto& host = FightCompositeBehaviour::instance;
  return host && host->IsFight();
}

}  // namespace velkor
