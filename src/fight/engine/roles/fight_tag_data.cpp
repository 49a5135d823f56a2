/*
 * Turns a table's tag text into name and number pairs, keeping their order and any duplicates.
 */
#include "fight/engine/roles/fight_tag_data.h"

#include "fight/engine/data/named_number.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace velkor {

std::vector<FightTagData> FightTagData::ParseList(const std::string& text) {
  std::vector<FightTagData> tags;
  if (text.empty()) return tags;

  for (const std::string& piece : Split(text, ';')) {
    if (const std::optional<NamedNumber> tag = NamedNumber::Parse(piece)) {
      tags.push_back({tag->name, tag->number});
    } else {
      // Logs the whole text, not just the bad piece, and goes on with the rest.
      Log::Error("Error TagCreate 格式不匹配：{}", text);
    }
  }
  return tags;
}

}  // namespace velkor
