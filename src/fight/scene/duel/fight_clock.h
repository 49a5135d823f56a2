#pragma once

#include <functional>

namespace velkor {

/// The clock that the duel's actors read between the steps of a duel, and that a `FightComposite`
/// is made with: the running fight host's unless another is handed in, by whoever sets up the duel
/// or by a test. The host's reads 0 and stands still while there is none.
struct DuelClock {
  std::function<float()> seconds;  ///< Null for the host's.
  std::function<bool()> running;   ///< Likewise.
};

/// Seconds on that clock.
float FightClock();

/// Whether it runs.
bool IsFightRunning();

}  // namespace velkor
