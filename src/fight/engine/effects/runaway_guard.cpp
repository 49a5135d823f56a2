#include "fight/engine/effects/runaway_guard.h"

#include "platform/core/log.h"

namespace velkor {
namespace {

// Both far above what 32 fighters with one effect between them can honestly reach.
constexpr int kMaxActionsPerStep = 20000;
constexpr int kMaxDepth = 150;

}  // namespace

bool RunawayGuard::Admit(const FightEffectInfo& effect, float now) {
  Usage& usage = usages[&effect];
  if (usage.isBarred) return false;
  if (usage.step != now) usage = {.step = now};

  usage.isBarred = ++usage.actions > kMaxActionsPerStep || depth >= kMaxDepth;
  if (usage.isBarred) Log::Error("effect {} does not end, and is switched off", effect.id);
  return !usage.isBarred;
}

}  // namespace velkor
