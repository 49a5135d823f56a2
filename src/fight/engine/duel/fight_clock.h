#pragma once

namespace velkor {

/// Seconds on the clock of the running fight's host; 0 while there is none. What happens between
/// the steps of a duel is timed by this, not by the duel's own clock.
float FightClock();

/// Whether that clock runs.
bool IsFightRunning();

}  // namespace velkor
