#pragma once

#include "platform/core/color.h"
#include "sea/map/registries/sea_list.h"
#include "sea/map/registries/sea_registry.h"

namespace velkor {

class OceanCurrent;

/// The registry of ocean currents.
class OceanCurrentMgr : public SeaRegistry {
 public:
  using SeaRegistry::SeaRegistry;

  /// Throws for a path of fewer than two points.
  void AddOceanCurrent(SceneObject& mode, const std::string& pathID,
                       const std::vector<Vector3>& path, Color tint, bool hide);
  Ref<OceanCurrent> GetOceanCurrentFromId(const std::string& id) const;

  SeaList<OceanCurrent> allOceanCurrent;
};

}  // namespace velkor
