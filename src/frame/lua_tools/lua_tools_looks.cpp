/*
 * Changes how objects are drawn: their materials, render queue, layer and particle speed. The
 * material operations find their renderer through `FindMeshRenderer`, so they treat meshes and
 * world skeletons alike.
 */
#include "frame/load/load_tools.h"
#include "frame/lua_tools/find_mesh_renderer.h"
#include "frame/lua_tools/lua_tools.h"
#include "platform/core/type_builder.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/scene/transform.h"
#include "ui/look/change_layer.h"

namespace velkor {

void LuaTools::DescribeLooks(TypeBuilder<LuaTools>& type) {
  type.Method<&SetMaterialShader>("SetMaterialShader", Scripted)
      .Method<&SetMaterial>("SetMaterial", Scripted, {"obj", "path", "name"})
      .Method<&GrayCity>("GrayCity", Scripted, {"tf", "path", "name"})
      .Method<&AddMaterial>("AddMaterial", Scripted, {"tf", "path", "name"})
      .Method<&SetRenderQueue>("SetRenderQueue", Scripted)
      .Method<&ChangeLayer>("ChangeLayer", Scripted)
      .Method<&ChangeParticleSpeed>("ChangeParticleSpeed", Scripted);
}

void LuaTools::SetMaterialShader(SceneObject& obj, const std::string& shaderName) {
  Renderer& renderer = *FindMeshRenderer(obj);
  // A new material takes the place of the current one, whose shader is not edited.
  renderer.SetMaterial(renderer.MakeMaterial(shaderName));
}

void LuaTools::SetMaterial(SceneObject& obj, const std::string& path, const std::string& name) {
  // With an empty name the loader is not asked, and `path` has no effect.
  FindMeshRenderer(obj)->SetMaterial(name.empty() ? nullptr : LoadTools::LoadMaterial(path, name));
}

void LuaTools::GrayCity(Transform& tf, const std::string& path, const std::string& name) {
  // An inactive root ends the work before the material is loaded.
  if (!tf.Owner().IsActive()) return;
  const Ref<Material> material = LoadTools::LoadMaterial(path, name);
  tf.Owner().Walk(Search::Active, [material](const SceneObject& object) {
    if (const Ref<Renderer> renderer = FindMeshRenderer(object)) renderer->SetMaterial(material);
    // False keeps the walk going, so it does not end at the first renderer.
    return false;
  });
}

void LuaTools::AddMaterial(Transform& tf, const std::string& path, const std::string& name) {
  Renderer& renderer = *FindMeshRenderer(tf.Owner());
  // The list is built anew, so a second call leaves two materials and not three.
  renderer.materials = {renderer.SharedMaterial(), LoadTools::LoadMaterial(path, name)};
}

void LuaTools::SetRenderQueue(SceneObject& obj, int queue) {
  // Inside this class the plain name `ChangeLayer` means the method below, so the component needs
  // its namespace in front.
  if (const auto order = obj.GetComponent<velkor::ChangeLayer>()) {
    order->queue = queue;
    order->SetQueue();
  } else {
    obj.AddComponent<velkor::ChangeLayer>()->queue = queue;
  }
}

void LuaTools::ChangeLayer(Transform& tf, int layer) {
  // Starting from the children is what leaves `tf` on its own layer.
  for (const Ref<Transform> child : tf.Children()) {
    LoadTools::ChangeLayer(child->Owner(), layer);
  }
}

void LuaTools::ChangeParticleSpeed(SceneObject& obj, float speed) {
  obj.GetComponent<ParticleSystem>()->simulationSpeed = speed;
}

}  // namespace velkor
