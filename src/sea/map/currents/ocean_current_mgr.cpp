/*
 * Sets up a scene object as a current with the given waypoints and look, and lists it for lookup
 * by id.
 */
#include "sea/map/currents/ocean_current_mgr.h"

#include "sea/map/currents/ocean_current.h"

namespace velkor {

void OceanCurrentMgr::AddOceanCurrent(SceneObject& mode, const std::string& pathID,
                                      const std::vector<Vector3>& path, Color tint, bool hide) {
  // Tested before anything is taken or listed, so a refused path leaves no half-made current
  // behind.
  if (path.size() < 2) Refuse(mode, "needs a longer path than " + pathID);
  OceanCurrent& current = Take<OceanCurrent>(mode, pathID, "", {});
  mode.GetTransform().SetLocalPosition({});
  current.path = path;
  current.hide = hide;
  current.tint = tint;
  Enlist(allOceanCurrent, current);
  mode.name += std::to_string(allOceanCurrent.All().size());
}

Ref<OceanCurrent> OceanCurrentMgr::GetOceanCurrentFromId(const std::string& id) const {
  return allOceanCurrent.WithId(id);
}

}  // namespace velkor
