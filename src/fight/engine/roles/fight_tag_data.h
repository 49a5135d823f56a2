#pragma once

#include <string>
#include <vector>

namespace velkor {

/// A label on a role that effects can filter by, such as its faction or trade.
struct FightTagData {
  /// Reads "name,type;name,type". A malformed piece is logged and skipped.
  static std::vector<FightTagData> ParseList(const std::string& text);

  std::string name;
  int type = 0;
};

}  // namespace velkor
