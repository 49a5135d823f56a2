#pragma once

#include <unordered_map>

#include "fight/engine/data/table_rows.h"

namespace velkor {

/// Keeps faulty effect data from hanging a fight: a loop without a wait, or effects that set each
/// other off without end. An effect that runs away is logged once and barred for the whole fight.
class RunawayGuard {
 public:
  /// Held around anything that may start other effects.
  class Nesting {
   public:
    explicit Nesting(RunawayGuard& guard) : depth(guard.depth) { ++depth; }
    ~Nesting() { --depth; }

   private:
    int& depth;
  };

  /// Whether `effect` may run another action at this reading of the fight clock.
  bool Admit(const FightEffectInfo& effect, float now);

 private:
  struct Usage {
    float step = 0;  ///< The clock reading that `actions` were counted at.
    int actions = 0;
    bool isBarred = false;
  };

  std::unordered_map<const FightEffectInfo*, Usage> usages;
  int depth = 0;
};

}  // namespace velkor
