#pragma once

#include <map>
#include <string>

#include "platform/core/vector.h"
#include "platform/scene/scene_object.h"

namespace velkor {

/// The port's townsfolk by name.
class PortNpcMgr {
 public:
  static Vector3 GetRandomVector3(Vector3 min, Vector3 max);

  /// Does nothing while another NPC has that name.
  void AddNpc(const std::string& name, SceneObject& obj);
  Ref<SceneObject> GetNpc(const std::string& name) const;
  /// Destroys it. False for an unknown name.
  bool DelNpc(const std::string& name);

 private:
  std::map<std::string, Ref<SceneObject>> _dicNpc;
};

}  // namespace velkor
