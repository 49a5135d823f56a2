#pragma once

namespace velkor {

/// What the rules carry over from one fight to the next, in the `FightStore` of whoever runs them.
/// The game never resets it.
struct FightGlobals {
  int nextReportId = 0;
  int rolesCreated = 0;

  /// The tutorial shows each of its two mishaps once.
  bool guideReloadShown = false;
  bool guideFireShown = false;
};

}  // namespace velkor
