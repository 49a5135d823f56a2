/*
 * Carries out what scripts ask of the port. Adding an NPC configures its wandering, registers its
 * name and turns it to the camera; the variant with a path first loads a shell, whose model
 * follows later. Pausing, resuming and close-ups reach registered wanderers only, while speech
 * also finds the people the scene placed. A close-up stores the camera's position and switches
 * dragging off, and its reset uses that stored position and switches dragging on again.
 */
#include "spaces/port/port_space.h"

#include "frame/load/load_tools.h"
#include "platform/core/type_builder.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"
#include "spaces/port/port_camera_drag.h"
#include "spaces/port/port_decorations.h"
#include "spaces/port/port_npc.h"
#include "spaces/port/port_npc_idle.h"
#include "spaces/port/port_npc_talk.h"

namespace velkor {
namespace {

constexpr const char* kBundle = "Port3D";
// Relative to the NPC: one at 40, 0, 20 brings the camera to 36.5, 7, 7.
constexpr Vector3 kCloseUpOffset{-3.5f, 7, -13};
constexpr float kCloseUpSeconds = 0.5f;

}  // namespace

// AddNpc is overloaded, so its address alone would be ambiguous; Overload picks each version by
// its parameter types, and scripts see both under one name.
void PortSpace::Describe(TypeBuilder<PortSpace>& type) {
  using Name = const std::string&;
  type.Base<Component>()
      .Field<&PortSpace::instance>("instance", Scripted | ReadOnly)
      .Field<&PortSpace::tfRootNpc>("tfRootNpc", Stored)
      .Field<&PortSpace::cameraPort>("cameraPort", Stored)
      .Field<&PortSpace::tfRootUI>("tfRootUI", Stored)
      .Field<&PortSpace::tfRootPeople>("tfRootPeople", Stored)
      .Field<&PortSpace::camerDrag>("camerDrag", Stored)
      .Method<Overload<Name, SceneObject&, float, Vector3, Vector3, Vector3>(&PortSpace::AddNpc)>(
          "AddNpc", Scripted, {"name", "shell", "speed", "miniPos", "maxPos", "position"})
      .Method<Overload<Name, Name, float, Vector3, Vector3, Vector3>(&PortSpace::AddNpc)>(
          "AddNpc", Scripted, {"path", "name", "speed", "miniPos", "maxPos", "position"})
      .Method<&PortSpace::CreateNpc>(
          "CreateNpc", Scripted,
          {"path", "name", "speed", "miniPos", "maxPos", "position", "callback"})
      .Method<&PortSpace::GetNpc>("GetNpc", Scripted)
      .Method<&PortSpace::DelNpc>("DelNpc", Scripted)
      .Method<&PortSpace::PauseNpc>("PauseNpc", Scripted)
      .Method<&PortSpace::PlayNpc>("PlayNpc", Scripted)
      .Method<&PortSpace::LookAtNpc>("LookAtNpc", Scripted)
      .Method<&PortSpace::LookAtNpcReset>("LookAtNpcReset", Scripted)
      .Method<&PortSpace::NpcTalk>("NpcTalk", Scripted, {"name", "msg", "time", "offset"});
}

void PortSpace::AddNpc(const std::string& name, SceneObject& obj, float speed, Vector3 miniPos,
                       Vector3 maxPos, Vector3 position) {
  // A shell already got this component from PortNpc::SetData, so it is reused here rather than
  // doubled.
  const Ref<PortNpcIdle> idle = obj.GetOrAddComponent<PortNpcIdle>();
  // These values must be in place before the component starts, because its first walk picks a
  // point in the box and divides the distance by the speed.
  idle->speed = speed;
  idle->miniPos = miniPos;
  idle->maxPos = maxPos;
  // The first walk is measured from here, so the position too comes before the start.
  obj.GetTransform().SetPosition(position);
  _npcMgr.AddNpc(name, obj);
  obj.SetLayer(tfRootNpc->Owner().Layer());
  // The figure copies the camera's rotation only once, at its start, so the camera has to be set
  // by then.
  obj.GetOrAddComponent<PortNpcTowardCamera>()->SetCamera(cameraPort);
}

Ref<SceneObject> PortSpace::AddNpc(const std::string& path, const std::string& name, float speed,
                                   Vector3 miniPos, Vector3 maxPos, Vector3 position) {
  const Ref<SceneObject> shell = LoadTools::LoadGameObject(kBundle, "PortNpc", tfRootNpc->Owner());
  if (!shell) return nullptr;
  // Names the model before the shell has a frame in which to ask for it.
  shell->GetComponent<PortNpc>()->SetData(path, name);
  AddNpc(name, *shell, speed, miniPos, maxPos, position);
  return shell;
}

void PortSpace::CreateNpc(const std::string& path, const std::string& name, float speed,
                          Vector3 miniPos, Vector3 maxPos, Vector3 position,
                          std::function<void(Ref<SceneObject>)> callback) {
  const Ref<SceneObject> shell = AddNpc(path, name, speed, miniPos, maxPos, position);
  // The callback runs even when the shell could not be loaded, and then gets an empty Ref. When
  // there is a shell, its model may still be loading.
  if (callback) callback(shell);
}

Ref<SceneObject> PortSpace::GetNpc(const std::string& name) const {
  // The registry wins over a scene figure of the same name.
  if (const Ref<SceneObject> registered = _npcMgr.GetNpc(name)) return registered;
  if (!tfRootPeople) return nullptr;
  for (const auto& person : tfRootPeople->Owner().Children()) {
    // Only direct children are compared, and the first match is taken.
    if (person->name == name) return person.get();
  }
  return nullptr;
}

void PortSpace::PauseNpc(const std::string& name) {
  if (const Ref<PortNpcIdle> npc = Wanderer(name)) npc->PauseNpc();
}

void PortSpace::PlayNpc(const std::string& name) {
  if (const Ref<PortNpcIdle> npc = Wanderer(name)) npc->PlayNpc();
}

void PortSpace::LookAtNpc(const std::string& name) {
  const Ref<PortNpcIdle> npc = Wanderer(name);
  if (!npc) return;
  // Stopped before its position is read, so that it does not walk out of the close-up.
  npc->PauseNpc();
  Transform& eye = cameraPort->GetTransform();
  // Kept for LookAtNpcReset, and taken before the tween begins to move the camera.
  _lastCameraPosition = eye.Position();
  Tweens::Move(eye, npc->GetTransform().Position() + kCloseUpOffset, kCloseUpSeconds);
  // The drag component works on the camera too and would compete with the close-up.
  camerDrag->SetEnabled(false);
}

void PortSpace::LookAtNpcReset(const std::string& name) {
  const Ref<PortNpcIdle> npc = Wanderer(name);
  if (!npc) return;
  // Takes up the walk that the close-up held, or begins a rest if there was none.
  npc->PlayNpc();
  Tweens::Move(cameraPort->GetTransform(), _lastCameraPosition, kCloseUpSeconds);
  camerDrag->SetEnabled(true);
}

Ref<SceneObject> PortSpace::NpcTalk(const std::string& name, const std::string& msg, float time,
                                    Vector3 offset) {
  const Ref<SceneObject> npc = GetNpc(name);
  // A bubble would remove itself at once over a hidden speaker, so none is loaded.
  if (!npc || !npc->IsActiveInScene()) return nullptr;
  const Ref<SceneObject> bubble =
      LoadTools::LoadGameObject(kBundle, "PortNpcTalk", tfRootUI->Owner());
  // Set up in the same call, as the bubble needs its speaker before its first frame; without one
  // it destroys itself.
  if (bubble) bubble->GetComponent<PortNpcTalk>()->SetData(*npc, msg, time, offset);
  return bubble;
}

// Looks in the registry alone, so people placed by the scene yield nothing here and calls for them
// have no effect.
Ref<PortNpcIdle> PortSpace::Wanderer(const std::string& name) const {
  const Ref<SceneObject> npc = _npcMgr.GetNpc(name);
  return npc ? npc->GetComponent<PortNpcIdle>() : nullptr;
}

}  // namespace velkor
