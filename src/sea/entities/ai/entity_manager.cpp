#include "sea/entities/ai/entity_manager.h"

#include "platform/scene/world.h"

namespace velkor {

EntityManager& EntityManager::Instance() {
  return World::Get<EntityManager>();
}

Ref<BaseGameEntity> EntityManager::GetEntityFromID(const std::string& id) const {
  const auto found = entities.find(id);
  return found == entities.end() ? nullptr : found->second;
}

}  // namespace velkor
