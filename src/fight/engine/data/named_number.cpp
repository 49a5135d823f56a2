#include "fight/engine/data/named_number.h"

#include "platform/core/text.h"

namespace velkor {

std::optional<NamedNumber> NamedNumber::Parse(const std::string& text) {
  const std::vector<std::string> parts = Split(text, ',');
  // The count is tested first, so parts[1] is read only where it exists; "fire,x" gives nothing.
  const std::optional<int> number = parts.size() < 2 ? std::nullopt : ParseInt(parts[1]);
  if (!number) return std::nullopt;
  return NamedNumber{parts[0], *number};
}

}  // namespace velkor
