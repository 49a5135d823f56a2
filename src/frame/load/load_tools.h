#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/load/load_ticket.h"
#include "platform/assets/asset_bundle.h"
#include "platform/scene/component.h"

namespace velkor {

class AnimatorController;
class AudioClip;
class Image;
class Material;
class SkeletonData;
class Sprite;
class SpriteAtlas;

/// The bundle manager: all content is asked for here, by module and name. Bundle names may have any
/// letter case. Whatever is missing gives none, never an exception.
class LoadTools {
 public:
  static void Describe(TypeBuilder<LoadTools>& type);

  /// The `dependencies` modes. Any other number counts as direct.
  static constexpr int kDirectDependencies = 0;
  static constexpr int kAllDependencies = 1;

  // Bundles

  /// Unloads everything, forgets the caches and reads the manifest; throws if there is none.
  static void Init();
  /// One file, without its dependencies. The name is taken as given.
  static Ref<AssetBundle> Load(const std::string& name);
  /// With its direct dependencies.
  static Ref<AssetBundle> LoadAssetBundle(const std::string& name);
  /// Never loads.
  static Ref<AssetBundle> GetAssetBundle(const std::string& name);
  static bool CheckAssetBundleLoaded(const std::string& name);
  static std::vector<std::string> GetAssetBundleDependencies(const std::string& name,
                                                             int dependencies);
  static void AddAssetBundle(AssetBundle& bundle);
  /// Registers a bundle that timed unloading and `ClearAssetBundle` leave alone.
  static void AddEverAssetBundle(Ref<AssetBundle> bundle);

  /// Bundles go `keepTime` seconds after they were loaded, at most one every `waitTime` seconds. A
  /// keep time of 0 switches this off.
  static void SetAssetBundleKeepTime(float keepTime, float waitTime);
  /// The timed unloading, once a frame.
  static void Update();
  /// Unloads the bundles not kept for the run. Assets already taken from them stay usable.
  static void ClearAssetBundle();
  /// Unloads one bundle, and destroys the assets taken from it.
  static void UnLoadAssetsBundle(const std::string& assetName);
  /// Forgets the cached templates and sprites.
  static void ClearSceneCache();

  static void LoadAssetBundleAsync(const std::string& name, std::function<void()> action,
                                   int dependencies);
  static void ClearLoadQueue();

  // Templates and scene objects

  /// Some modules, such as "RoleNpc", have a bundle for each asset.
  static std::string GetAssetRealyBundlerName(const std::string& moudule, const std::string& name);
  /// The template itself. The answer is cached, also when the bundle has no such template.
  static Ref<SceneObject> LoadPrefab(const std::string& moudule, const std::string& name);
  /// Through the load queue, and past the cache.
  static LoadTicket LoadPrefabAsync(const std::string& path, const std::string& name,
                                    PrefabCallback callback);

  /// A copy of the template, placed as by `SetParent`.
  static Ref<SceneObject> LoadGameObject(const std::string& moudule, const std::string& name,
                                         Ref<SceneObject> parent = nullptr);
  static Ref<SceneObject> LoadGameObjectIgonreParentLayer(const std::string& moudule,
                                                          const std::string& name,
                                                          Ref<SceneObject> parent = nullptr);
  /// Nothing is made and `callback` is not called if the template is missing, or if the parent has
  /// been destroyed meanwhile.
  static void LoadGameObjectAsync(const std::string& moudule, const std::string& name,
                                  Ref<SceneObject> parent,
                                  std::function<void(Ref<SceneObject>)> callback);

  /// Puts `obj` at the parent's origin, unturned and unscaled, and gives it (but not its children)
  /// the parent's layer. Does nothing unless both exist.
  static void SetParent(Ref<SceneObject> obj, Ref<SceneObject> parent);
  /// Of `obj` and all below it.
  static void ChangeLayer(SceneObject& obj, int layer);

  // Other assets

  template <class T>
  static Ref<T> Load(const std::string& path, const std::string& name) {
    const Ref<AssetBundle> bundle = LoadAssetBundle(path);
    return bundle ? bundle->Load<T>(name) : nullptr;
  }
  template <class T>
  static Ref<T> LoadAsset(const std::string& path, const std::string& name) {
    return Load<T>(path, name);
  }

  /// From the bundle's atlas "SpriteAtlas". The answer is cached, also when the atlas has no such
  /// sprite.
  static Ref<Sprite> LoadSprite(const std::string& path, const std::string& spriteName);
  static Ref<Sprite> LoadSpriteFromBundle(const std::string& path, const std::string& spriteName) {
    return LoadSprite(path, spriteName);
  }
  /// The same, from the atlas that is named like its bundle.
  static Ref<Sprite> LoadAtlasSprite(const std::string& name, const std::string& spriteName);
  static Ref<SpriteAtlas> LoadPrivateAtlas(const std::string& packageName);
  static Ref<SpriteAtlas> LoadSpriteAtlas(const std::string& name);
  static Ref<Sprite> LoadTextureFromBundle(const std::string& path, const std::string& name);
  /// Downloads a picture into the image, which takes its size. A failure is logged.
  static Routine LoadSpriteByWWW(std::string url, Ref<Image> image);

  /// For these three the module "RoleNpc" stands for the bundle of the role `name`.
  static Ref<AnimatorController> LoadRoleAnimator(const std::string& path, const std::string& name);
  static Ref<SkeletonData> LoadRoleSkeletonData(const std::string& path, const std::string& name);
  static Ref<SkeletonData> LoadSkeletonDataAsset(const std::string& path, const std::string& name);

  static Ref<Material> LoadMaterial(const std::string& path, const std::string& name);
  static Ref<AudioClip> LoadAudioClip(const std::string& path, const std::string& name);
  static Ref<TextAsset> LoadTextAsset(const std::string& path, const std::string& name);
  /// Empty when the asset is missing.
  static std::string LoadTxt(const std::string& path, const std::string& name);

  // Scenes and folders

  /// `type` 0 replaces the open scenes, any other joins them. `cb` runs on a later frame.
  static void LoadScene(const std::string& name, int type, std::function<void()> cb);
  /// Loads the bundle `name` first.
  static void LoadAssetBundleScene(const std::string& name, int type, std::function<void()> cb,
                                   int dependencies);
  static void UnloadSceneAsync(const std::string& name);

  /// Where the bundle files are.
  static std::string assetBundlePath();
  static std::string persistentDataPath();
  static std::string streamingAssetsPath();
  static std::string wwwStreamingAssetsPath() { return streamingAssetsPath(); }

  /// The loaded bundles by name, which scripts see as `_dicAssetBundle`. They may read it, or
  /// replace it.
  static std::map<std::string, Ref<AssetBundle>>& Bundles();
};

}  // namespace velkor
