#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "spaces/port/port_npc_mgr.h"

namespace velkor {

class Camera;
class PortCameraDrag;
class PortNpcIdle;

/// What scripts do in the port: they place townsfolk, let them speak and look at them closely. A
/// name that is not registered is ignored.
class PortSpace : public Component {
 public:
  static void Describe(TypeBuilder<PortSpace>& type);

  /// Lets `obj` wander between the corners `miniPos` and `maxPos`. If the name is taken it wanders
  /// all the same, unregistered.
  void AddNpc(const std::string& name, SceneObject& obj, float speed, Vector3 miniPos,
              Vector3 maxPos, Vector3 position);
  /// The same for a new shell, which loads the model `name` of the module `path` by itself.
  Ref<SceneObject> AddNpc(const std::string& path, const std::string& name, float speed,
                          Vector3 miniPos, Vector3 maxPos, Vector3 position);
  /// Hands that shell to `callback` at once.
  void CreateNpc(const std::string& path, const std::string& name, float speed, Vector3 miniPos,
                 Vector3 maxPos, Vector3 position, std::function<void(Ref<SceneObject>)> callback);
  /// A registered one, else a child of `tfRootPeople`.
  Ref<SceneObject> GetNpc(const std::string& name) const;
  void DelNpc(const std::string& name) { _npcMgr.DelNpc(name); }
  void PauseNpc(const std::string& name);
  void PlayNpc(const std::string& name);

  /// Pauses the NPC and brings the camera close. A second close-up returns to the first.
  void LookAtNpc(const std::string& name);
  void LookAtNpcReset(const std::string& name);
  /// A bubble that follows the NPC for `time` seconds; none if that is missing or hidden.
  Ref<SceneObject> NpcTalk(const std::string& name, const std::string& msg, float time,
                           Vector3 offset);

  /// Static, but a Ref: it goes empty with its object, and so with the world.
  static inline Ref<PortSpace> instance;

  Ref<Transform> tfRootNpc;
  Ref<Camera> cameraPort;
  Ref<Transform> tfRootUI;      ///< Holds the speech bubbles.
  Ref<Transform> tfRootPeople;  ///< Holds those whom the scene itself places.
  Ref<PortCameraDrag> camerDrag;

 private:
  void OnWake() override { instance = this; }
  Ref<PortNpcIdle> Wanderer(const std::string& name) const;

  PortNpcMgr _npcMgr;
  Vector3 _lastCameraPosition;
};

}  // namespace velkor
