#pragma once

#include <map>
#include <string_view>

#include "fight/engine/reports/fight_report.h"

namespace velkor {

/// Tells the JSON reader which record class a report's "type" names.
struct ReportPocoJsonSerializerStrategy {
  /// The description of every record class, by type name.
  static const std::map<std::string_view, const TypeInfo*>& DicType();

  /// The plain `FightReport` for a name without a class.
  static const TypeInfo* ChooseClass(std::string_view type);

  /// Reads one report as its record class. It keeps its recorded id.
  static std::shared_ptr<FightReport> DeserializeObject(std::string_view json);
};

}  // namespace velkor
