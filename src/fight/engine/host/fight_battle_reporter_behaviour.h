#pragma once

#include "fight/engine/host/fight_composite_behaviour.h"

namespace velkor {

/// The host of a recorded fight: it releases each report when its own clock, which follows the
/// frames, reaches the report's time. It takes no commands and does not pause.
class FightBattleReporterBehaviour : public FightCompositeBehaviour {
 public:
  static void Describe(TypeBuilder<FightBattleReporterBehaviour>& type);

  /// Loads a recording, releases the reports that introduce its roles, and answers the JSON of its
  /// `FightData`. Throws when the text is not a recording.
  std::string InitReport(const std::string& text);

  void StartBattle() override { isFight = true; }
  bool IsFight() const override { return isFight; }
  float GetTime() const override { return time; }

 private:
  void OnFrame() override;

  FightReports list;
  size_t index = 0;  ///< How many have been released.
  float time = 0;
  bool isFight = false;
};

}  // namespace velkor
