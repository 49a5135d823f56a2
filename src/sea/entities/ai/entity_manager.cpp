/*
 * Finds entities by id for telegram delivery; an unregistered id gives null, which callers have to
 * check for.
 */
#include "sea/entities/ai/entity_manager.h"

#include "platform/scene/world.h"

namespace velkor {

EntityManager& EntityManager::Instance() {
  return World::Get<EntityManager>();
}

Ref<BaseGameEntity> EntityManager::GetEntityFromID(const std::string& id) const {
  const auto found = m_EntityMap.find(id);
  return found == m_EntityMap.end() ? nullptr : found->second;
}

}  // namespace velkor
