#pragma once

#include "sea/map/registries/sea_list.h"
#include "sea/map/registries/sea_registry.h"

namespace velkor {

class Harbour;
class Haven;
class IsLand;
class SeaSundries;

/// The registry of islands, ports, harbours and sundries.
class BattleMapIslandMgr : public SeaRegistry {
 public:
  using SeaRegistry::SeaRegistry;

  /// `width` and `height` scale the template.
  void CreatIsle(SceneObject& land, const std::string& id, const std::string& isleName,
                 Vector3 position, Vector3 nameSite, float width, float height, float angle,
                 bool hideInGame);
  void CreatPort(SceneObject& port, const std::string& id, const std::string& soleId,
                 Vector3 position, bool activate, float viewSize);
  Ref<Harbour> CreatHarbour(SceneObject& node, const std::string& id, const std::string& soleId,
                            Vector3 position, Vector3 namePos, float angle, float smallCircleSize);
  /// Leaves the object under its present parent, and makes no use of the path.
  void CreatSundries(SceneObject& sundries, const std::string& id, const std::string& soleId,
                     Vector3 position, const std::vector<Vector3>& path);

  Ref<IsLand> GetIsLandFromId(const std::string& id) const;
  Ref<Haven> GetHavenFromId(const std::string& soleId) const;

  SeaList<IsLand> allIsLand;
  SeaList<Haven> allHaven;
  SeaList<Harbour> allHarbour;
  SeaList<SeaSundries> allSundries;
};

}  // namespace velkor
