#include "fight/engine/reports/fight_replay_text.h"

#include "fight/engine/reports/report_classes.h"
#include "platform/core/json_records.h"
#include "platform/core/text.h"

namespace velkor {
namespace {

/// JSON can hold an "&" only inside a string, where the escape means the same.
std::string Escaped(std::string_view json) {
  return ReplaceAll(json, "&", "\\u0026");
}

}  // namespace

FightReplayText FightReplayText::Parse(std::string_view text) {
  const std::vector<std::string> pieces = Split(text, '&');
  if (pieces.size() < 2) throw Error("fight recording: no \"&\" between the input and the reports");

  FightReplayText replay = {pieces[0], FromJson<FightReports>(pieces[1], "fight recording")};
  std::erase(replay.reports, nullptr);
  return replay;
}

std::string FightReplayText::ToString() const {
  // The writer knows a report's own fields only once its class has been described.
  ReportPocoJsonSerializerStrategy::DicType();

  std::vector<std::string> lines;
  for (const std::shared_ptr<FightReport>& report : reports) {
    lines.push_back(ToJson(report));
  }
  return Escaped(input) + "&[\n" + Escaped(Join(lines, ",\n")) + "\n]\n";
}

}  // namespace velkor
