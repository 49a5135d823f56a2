#pragma once

#include "sea/map/registries/sea_list.h"
#include "sea/map/registries/sea_registry.h"

namespace velkor {

class CampNode;
class Flotage;
enum class SeaFloat;

/// The registry of floating objects and camp nodes.
class BattleMapFlotageMgr : public SeaRegistry {
 public:
  using SeaRegistry::SeaRegistry;

  static void Describe(TypeBuilder<BattleMapFlotageMgr>& type);

  /// Gives a bare object the component and trigger size of a kind. None for a kind without one.
  static Ref<Flotage> AddFlotageToObj(SeaFloat type, SceneObject& obj);

  void CreatSeaFlotage(SceneObject& mode, const std::string& id, const std::string& soleID,
                       Vector3 position, bool hideInGame);
  /// The kind is the template's, whatever `type` says.
  void CreatRandomSeaFlotage(SceneObject& mode, const std::string& id, const std::string& soleID,
                             int type);
  Ref<CampNode> CreatCampNode(SceneObject& node, const std::string& id, const std::string& soleId,
                              Vector3 position, float angle);

  /// A place on the sea with no collider within `size` of it, or the last of very many tries.
  Vector3 RandomPos(float size) const;

  Ref<Flotage> GetFlotageFromId(const std::string& id) const;
  Ref<Flotage> GetFlotageFromSoleID(const std::string& id) const;
  Ref<Flotage> GetFlotageFromType(SeaFloat type) const;

  void Hide();

  SeaList<Flotage> allFlotage;
};

}  // namespace velkor
