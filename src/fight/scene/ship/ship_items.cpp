/*
 * Loads fight items under a parent and gives guns their red material; the overload with a position
 * loads first and then moves what it got.
 */
#include "fight/scene/ship/ship_items.h"

#include "fight/scene/fight_bundles.h"
#include "frame/load/load_tools.h"
#include "platform/render/renderer.h"
#include "platform/scene/transform.h"

namespace velkor {

Ref<SceneObject> LoadFightItem(const std::string& name, SceneObject& parent) {
  return LoadTools::LoadGameObject(FightBundle::kItems, name, parent);
}

Ref<SceneObject> LoadFightItem(const std::string& name, SceneObject& parent, Vector3 position) {
  const Ref<SceneObject> item = LoadFightItem(name, parent);
  if (item) item->GetTransform().SetPosition(position);
  return item;
}

Ref<Material> AddRedWash(Renderer& gun) {
  const Ref<Material> wash = gun.MakeMaterial("Transparent/DiffuseS");
  // Alpha 0 keeps the wash invisible until the caller raises it through the returned Ref.
  wash->SetMainColor({1, 0, 0, 0});
  // Goes last, so the gun's own materials keep their indexes.
  gun.materials.push_back(wash);
  return wash;
}

}  // namespace velkor
