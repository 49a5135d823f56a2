/*
 * Keeps NPCs in a map by name, and draws random points for their walks.
 */
#include "spaces/port/port_npc_mgr.h"

#include "spaces/space_tools.h"

namespace velkor {

Vector3 PortNpcMgr::GetRandomVector3(Vector3 min, Vector3 max) {
  return RandomPointIn({min, max});
}

void PortNpcMgr::AddNpc(const std::string& name, SceneObject& obj) {
  // An entry whose object was destroyed reads as empty, so its name can be taken again.
  if (!GetNpc(name)) _dicNpc[name] = obj;
}

Ref<SceneObject> PortNpcMgr::GetNpc(const std::string& name) const {
  const auto found = _dicNpc.find(name);
  return found == _dicNpc.end() ? nullptr : found->second;
}

bool PortNpcMgr::DelNpc(const std::string& name) {
  Destroy(GetNpc(name));
  return _dicNpc.erase(name) > 0;
}

}  // namespace velkor
