/*
 * Describes an entity's fields to the type system and hands out ids through `SetID`, which checks
 * them against one set shared by all entities.
 */
#include "sea/entities/base_game_entity.h"

#include <set>

#include "platform/core/log.h"
#include "platform/core/type_builder.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

struct GivenIds {
  std::set<std::string> m_idArray;
};

}  // namespace

void BaseGameEntity::Describe(TypeBuilder<BaseGameEntity>& type) {
  type.Base<Component>()
      .Field<&BaseGameEntity::soleID>("soleID", Stored | Scripted)
      .Property<&BaseGameEntity::GetSign, &BaseGameEntity::SetSign>("Sign", Scripted)
      .Field<&BaseGameEntity::messageer>("messageer", Scripted);
}

void BaseGameEntity::SetID(const std::string& val) {
  // Nothing here takes ids out again, so even an entity's own id is refused a second time.
  if (!World::Get<GivenIds>().m_idArray.insert(val).second) return Log::Error("id cuo wu ");
  soleID = val;
}

}  // namespace velkor
