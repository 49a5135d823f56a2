/*
 * Gets prefabs out of asset bundles and puts copies of them in the scene, at once or over frames.
 * The immediate calls go through LoadPrefab, which asks the shared prefab cache first and loads
 * only on a miss. The asynchronous and scene calls go to AppBoot::instance, which must be set by
 * then. LoadGameObject and LoadGameObjectAsync both end in CopyUnder, so a copy is posed and
 * layered alike however its prefab arrived.
 */
#include "frame/boot/app_boot.h"
#include "frame/load/load_tools.h"
#include "frame/load/load_tools_state.h"
#include "platform/assets/object_template.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

void ResetPose(Transform& transform) {
  transform.SetLocalPosition({});
  transform.SetLocalRotation({});
  transform.SetLocalScale(kOne);
}

enum class Layer { Parents, Own };

Ref<SceneObject> CopyUnder(Ref<SceneObject> prefab, const std::string& module,
                           const std::string& name, Ref<SceneObject> parent, Layer layer) {
  if (!prefab) {
    Log::Error("Error not find {} {}", module, name);
    return nullptr;
  }
  // Without a parent the copy keeps the prefab's own pose, and `layer` plays no part.
  if (!parent) return Instantiate(*prefab);

  const Ref<SceneObject> copy = Instantiate(*prefab, parent->GetTransform());
  ResetPose(copy->GetTransform());
  if (layer == Layer::Parents) copy->SetLayer(parent->Layer());
  return copy;
}

SceneMode ToSceneMode(int type) {
  return type == 0 ? SceneMode::Single : SceneMode::Additive;
}

}  // namespace

// The comparisons ignore case, but a module without a rule comes back spelled as it was given. For
// islands the part before the first dash counts, or before the first underscore if there is no
// dash: "12-3_a" gives "island_12" and "7_b" gives "island_7". With neither, substr gets npos and
// keeps the whole name.
std::string LoadTools::GetAssetRealyBundlerName(const std::string& moudule,
                                                const std::string& name) {
  const std::string module = ToLower(moudule);
  if (module == "rolenpc") return "rolenpc_" + name;
  if (module == "battlemapisland") {
    const size_t dash = name.find('-');
    return "island_" + name.substr(0, dash != std::string::npos ? dash : name.find('_'));
  }
  if (module == "shipmodel") return "3dship_" + name;
  if (module == "shipspine" || module == "stagesea") return name;
  return moudule;
}

Ref<SceneObject> LoadTools::LoadPrefab(const std::string& moudule, const std::string& name) {
  AssetCache<SceneObject>& cache = LoadToolsState::Get().prefabs;
  // A hit may hold an empty asset: a template that its bundle lacks is remembered and not searched
  // for again while the entry stays. A missing bundle returns before Add, so the next call tries
  // it again.
  if (const auto cached = cache.Find(moudule, name)) return *cached;

  const std::string bundleName = GetAssetRealyBundlerName(moudule, name);
  const Ref<AssetBundle> bundle = LoadAssetBundle(bundleName);
  if (!bundle) {
    Log::Info("find not assetBundle {}", bundleName);
    return nullptr;
  }
  const Ref<ObjectTemplate> loaded = bundle->Load<ObjectTemplate>(name);
  // The key keeps the caller's spelling, while the bundle is stored in lower case, and DropBundle
  // compares it exactly. "RoleNpc" and "A1" are filed under "RoleNpc$A1" with the bundle
  // "rolenpc_a1".
  return cache.Add(moudule, name, ToLower(bundleName), loaded ? &loaded->Root() : nullptr);
}

LoadTicket LoadTools::LoadPrefabAsync(const std::string& path, const std::string& name,
                                      PrefabCallback callback) {
  return AppBoot::instance->LoadPrefab(GetAssetRealyBundlerName(path, name), name,
                                       std::move(callback));
}

Ref<SceneObject> LoadTools::LoadGameObject(const std::string& moudule, const std::string& name,
                                           Ref<SceneObject> parent) {
  return CopyUnder(LoadPrefab(moudule, name), moudule, name, parent, Layer::Parents);
}

Ref<SceneObject> LoadTools::LoadGameObjectIgonreParentLayer(const std::string& moudule,
                                                            const std::string& name,
                                                            Ref<SceneObject> parent) {
  return CopyUnder(LoadPrefab(moudule, name), moudule, name, parent, Layer::Own);
}

void LoadTools::LoadGameObjectAsync(const std::string& moudule, const std::string& name,
                                    Ref<SceneObject> parent,
                                    std::function<void(Ref<SceneObject>)> callback) {
  const std::string bundleName = GetAssetRealyBundlerName(moudule, name);
  const bool hadParent = static_cast<bool>(parent);
  AppBoot::instance->LoadPrefab(bundleName, name, [=](Ref<SceneObject> prefab) {
    // A parent that was given but is gone by now cancels the copy, which would otherwise land in
    // the scene without one. The callback is not run then, nor when the prefab is missing.
    if (hadParent && !parent) return;
    const Ref<SceneObject> copy = CopyUnder(prefab, bundleName, name, parent, Layer::Parents);
    if (copy && callback) callback(copy);
  });
}

void LoadTools::SetParent(Ref<SceneObject> obj, Ref<SceneObject> parent) {
  if (!obj || !parent) return;
  obj->GetTransform().SetParent(parent->GetTransform(), false);
  // Comes after the move, because the pose is relative to the parent.
  ResetPose(obj->GetTransform());
  obj->SetLayer(parent->Layer());
}

void LoadTools::ChangeLayer(SceneObject& obj, int layer) {
  obj.Walk(Search::All, [layer](SceneObject& object) {
    object.SetLayer(layer);
    return false;
  });
}

void LoadTools::LoadScene(const std::string& name, int type, std::function<void()> cb) {
  AppBoot::instance->LoadScene(name, ToSceneMode(type), std::move(cb));
}

void LoadTools::LoadAssetBundleScene(const std::string& name, int type, std::function<void()> cb,
                                     int dependencies) {
  AppBoot::instance->LoadAssetBundleScene(name, ToSceneMode(type), std::move(cb), dependencies);
}

void LoadTools::UnloadSceneAsync(const std::string& name) {
  Scenes::UnloadAsync(name);
}

}  // namespace velkor
