/*
 * Registers both components with nothing but their base, so they expose no fields or methods.
 */
#include "sea/entities/ships/ship_model.h"

#include "platform/core/type_builder.h"

namespace velkor {

void ShipModel::Describe(TypeBuilder<ShipModel>& type) {
  type.Base<Component>();
}

void ShipTrigger::Describe(TypeBuilder<ShipTrigger>& type) {
  type.Base<Component>();
}

}  // namespace velkor
