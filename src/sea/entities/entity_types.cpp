#include "platform/core/type_registry.h"
#include "sea/entities/move/ship_fllow_ai.h"
#include "sea/entities/move/ship_move.h"
#include "sea/entities/ships/ship_model.h"
#include "sea/sea_types.h"

namespace velkor {

void RegisterSeaEntityTypes(TypeRegistry& registry) {
  registry.Add<ShipMove, ShipFllowAI, ShipModel, ShipTrigger>();
}

}  // namespace velkor
