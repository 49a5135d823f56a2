/*
 * Supplies the store's tables with text from the bundle, one table name at a time.
 */
#include "fight/engine/host/fight_tables.h"

#include "fight/engine/fight_store.h"
#include "frame/load/load_tools.h"
#include "platform/assets/asset.h"
#include "platform/scene/world.h"

namespace velkor {

void LoadFightTables() {
  World::Get<FightStore>().tables.Init([](const std::string& name) -> std::optional<std::string> {
    const Ref<TextAsset> table = LoadTools::LoadTextAsset("Fight3D", name);
    // An empty optional tells `Init` that the table is missing, as distinct from a table whose
    // text is empty.
    if (!table) return std::nullopt;
    return table->text;
  });
}

}  // namespace velkor
