#pragma once

#include "fight/engine/reports/fight_report.h"

namespace velkor {

/// A recorded fight. Its text is the fight's input, "&", and the JSON array of its reports.
struct FightReplayText {
  /// Throws when the text is not a recording.
  static FightReplayText Parse(std::string_view text);

  /// One report a line. An "&" within a name or id is escaped.
  std::string ToString() const;

  std::string input;  ///< The JSON of a `FightData`.
  FightReports reports;
};

}  // namespace velkor
