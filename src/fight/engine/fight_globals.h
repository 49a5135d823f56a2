#pragma once

namespace velkor {

/// What the rules carry over from one fight to the next. The game never resets it; tests and the
/// recording tool do, to get the same ids on every run.
struct FightGlobals {
  static FightGlobals& Get();

  int nextReportId = 0;
  int rolesCreated = 0;

  /// The tutorial shows each of its two mishaps once.
  bool guideReloadShown = false;
  bool guideFireShown = false;
};

}  // namespace velkor
