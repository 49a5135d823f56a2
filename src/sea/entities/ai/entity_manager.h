#pragma once

#include <string>
#include <unordered_map>

#include "sea/entities/base_game_entity.h"

namespace velkor {

/// The entities that telegrams can reach, by `soleID`.
class EntityManager {
 public:
  static EntityManager& Instance();

  /// The first to register an id keeps it.
  void RegisterEntity(BaseGameEntity& entity) { m_EntityMap.try_emplace(entity.soleID, entity); }
  void RemoveEntity(const BaseGameEntity& entity) { m_EntityMap.erase(entity.soleID); }
  Ref<BaseGameEntity> GetEntityFromID(const std::string& id) const;
  void Clear() { m_EntityMap.clear(); }

 private:
  std::unordered_map<std::string, Ref<BaseGameEntity>> m_EntityMap;
};

}  // namespace velkor
