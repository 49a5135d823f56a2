/*
 * Feeds the report serializer's own table of types into the registry, so both work from one list.
 */
#include "fight/engine/fight_rules_types.h"

#include "fight/engine/reports/report_classes.h"
#include "platform/core/type_registry.h"

namespace velkor {

void RegisterFightRulesTypes(TypeRegistry& registry) {
  for (const auto& [name, type] : ReportPocoJsonSerializerStrategy::DicType()) {
    registry.Add(*type);
  }
}

}  // namespace velkor
