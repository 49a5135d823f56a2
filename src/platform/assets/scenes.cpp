/*
 * Finds scenes in the loaded bundles and opens or closes them, mostly through jobs queued for the
 * end of a frame. Open does the main work: it copies the scene's tree, closes the open scenes in
 * single mode and hands the copy to the Hierarchy under the lower-case name.
 */
#include "platform/assets/scenes.h"

#include <algorithm>

#include "platform/assets/asset_store.h"
#include "platform/assets/object_template.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/hierarchy.h"
#include "platform/scene/tree_builder.h"

namespace velkor {
namespace {

Ref<SceneAsset> FindScene(const std::string& name) {
  // Called for its effect: the built-in bundle, if there is one, is then in the list. Bundles are
  // tried in the order they were added, and the first with the scene wins.
  BuiltinResources::Bundle();
  for (const Ref<AssetBundle> bundle : World::Get<AssetStore>().Bundles()) {
    if (bundle->Contains(name, TypeOf<SceneAsset>())) return bundle->Load<SceneAsset>(name);
  }
  Log::Error("no loaded bundle has the scene \"{}\"", name);
  return nullptr;
}

void Open(const std::string& name, SceneMode mode) {
  const Ref<SceneAsset> scene = FindScene(name);
  if (!scene) return;

  // Copied first: the old scene's hooks may unload the bundle.
  std::unique_ptr<SceneObject> content = TreeBuilder::Copy(scene->Root());
  auto& hierarchy = World::Get<Hierarchy>();
  if (mode == SceneMode::Single) hierarchy.CloseAllScenes();
  hierarchy.OpenScene(ToLower(name), std::move(content));
}

std::shared_ptr<Pending<>> AtEndOfNextFrame(std::function<void()> change) {
  auto pending = std::make_shared<Pending<>>();
  // A change asked for during frame 10 is queued at the start of frame 11 and made at that frame's
  // end.
  World::Get<AssetStore>().RunNextFrame([=] {
    World::Get<AssetStore>().RunAtFrameEnd([=] {
      // Set first, so that it holds even when the change throws.
      pending->isDone = true;
      change();
    });
  });
  return pending;
}

}  // namespace

void Scenes::Load(const std::string& name, SceneMode mode) {
  if (mode == SceneMode::Additive) return Open(name, mode);
  // The name is captured by copy, as the caller's string may be gone by then.
  World::Get<AssetStore>().RunAtFrameEnd([=] { Open(name, mode); });
}

std::shared_ptr<Pending<>> Scenes::LoadAsync(const std::string& name, SceneMode mode) {
  return AtEndOfNextFrame([=] { Open(name, mode); });
}

std::shared_ptr<Pending<>> Scenes::UnloadAsync(const std::string& name) {
  return AtEndOfNextFrame([=] { World::Get<Hierarchy>().CloseScene(ToLower(name)); });
}

bool Scenes::IsOpen(const std::string& name) {
  return std::ranges::count(World::Get<Hierarchy>().OpenSceneNames(), ToLower(name)) > 0;
}

bool Scenes::IsUnloading() {
  return World::Get<Hierarchy>().IsUnloading();
}

}  // namespace velkor
