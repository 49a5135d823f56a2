/*
 * Describes LoadTools to the script side, and supplies its folder paths and the table of loaded
 * bundles. The quoted method names are the ones scripts call, so their odd spellings, such as
 * "LoadGameObjectIgonreParentLayer", must stay in step with the scripts. The bundle table itself
 * lives in LoadToolsState, shared with the functions that load and unload bundles.
 */
#include "frame/load/load_tools.h"

#include "frame/load/load_tools_state.h"
#include "platform/animation/skeleton/skeleton_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/canvas/image.h"
#include "platform/core/type_builder.h"
#include "platform/render/material.h"
#include "platform/render/sprite_atlas.h"
#include "platform/scene/device.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

/// Scripts have no use for the ticket.
void RequestPrefab(const std::string& path, const std::string& name, PrefabCallback callback) {
  // The returned LoadTicket is dropped here, which does not cancel the load: a ticket holds only a
  // weak pointer to its request.
  LoadTools::LoadPrefabAsync(path, name, std::move(callback));
}

}  // namespace

// Gives a reference to the shared map, not a copy, so a change made through it is seen by each
// later lookup. Scripts may replace the whole map, so do not hold an iterator into it while script
// code runs.
std::map<std::string, Ref<AssetBundle>>& LoadTools::Bundles() {
  return LoadToolsState::Get().bundles;
}

void LoadTools::Describe(TypeBuilder<LoadTools>& type) {
  // Update is left out of this list, as is the single-file Load: scripts load bundles through
  // LoadAssetBundle, which also brings in the direct dependencies.
  type.Field<&Bundles>("_dicAssetBundle", Scripted)
      .Method<&Init>("Init", Scripted)
      .Method<&LoadAssetBundle>("LoadAssetBundle", Scripted)
      .Method<&GetAssetBundle>("GetAssetBundle", Scripted)
      .Method<&CheckAssetBundleLoaded>("CheckAssetBundleLoaded", Scripted)
      .Method<&GetAssetBundleDependencies>("GetAssetBundleDependencies", Scripted)
      .Method<&AddAssetBundle>("AddAssetBundle", Scripted)
      .Method<&AddEverAssetBundle>("AddEverAssetBundle", Scripted)
      .Method<&SetAssetBundleKeepTime>("SetAssetBundleKeepTime", Scripted)
      .Method<&ClearAssetBundle>("ClearAssetBundle", Scripted)
      .Method<&UnLoadAssetsBundle>("UnLoadAssetsBundle", Scripted)
      .Method<&ClearSceneCache>("ClearSceneCache", Scripted)
      .Method<&LoadAssetBundleAsync>("LoadAssetBundleAsync", Scripted,
                                     {"name", "action", "dependencies"})
      .Method<&ClearLoadQueue>("ClearLoadQueue", Scripted);

  // Scripts that call "LoadPrefabAsync" reach RequestPrefab, which has the same parameters but
  // returns nothing.
  type.Method<&LoadPrefab>("LoadPrefab", Scripted)
      .Method<&RequestPrefab>("LoadPrefabAsync", Scripted, {"moudule", "name", "callback"})
      .Method<&LoadGameObject>("LoadGameObject", Scripted, {"moudule", "name", "parent"})
      .Method<&LoadGameObjectIgonreParentLayer>("LoadGameObjectIgonreParentLayer", Scripted,
                                                {"moudule", "name", "parent"})
      .Method<&LoadGameObjectAsync>("LoadGameObjectAsync", Scripted,
                                    {"moudule", "name", "parent", "callback"})
      .Method<&SetParent>("SetParent", Scripted)
      .Method<&ChangeLayer>("ChangeLayer", Scripted);

  // LoadRoleAnimator and the Load and LoadAsset templates are not listed; the asset types that
  // scripts can ask for each have a named function here.
  type.Method<&LoadSprite>("LoadSprite", Scripted)
      .Method<&LoadSpriteFromBundle>("LoadSpriteFromBundle", Scripted)
      .Method<&LoadAtlasSprite>("LoadAtlasSprite", Scripted)
      .Method<&LoadPrivateAtlas>("LoadPrivateAtlas", Scripted)
      .Method<&LoadSpriteAtlas>("LoadSpriteAtlas", Scripted)
      .Method<&LoadTextureFromBundle>("LoadTextureFromBundle", Scripted)
      .Method<&LoadSpriteByWWW>("LoadSpriteByWWW", Scripted)
      .Method<&LoadRoleSkeletonData>("LoadRoleSkeletonData", Scripted)
      .Method<&LoadSkeletonDataAsset>("LoadSkeletonDataAsset", Scripted)
      .Method<&LoadMaterial>("LoadMaterial", Scripted)
      .Method<&LoadAudioClip>("LoadAudioClip", Scripted)
      .Method<&LoadTextAsset>("LoadTextAsset", Scripted)
      .Method<&LoadTxt>("LoadTxt", Scripted);

  // The "mode" that scripts pass is the `type` number of the C++ functions: 0 replaces the open
  // scenes, any other value joins them. The four paths have no setter.
  type.Method<&LoadScene>("LoadScene", Scripted, {"name", "mode", "cb"})
      .Method<&LoadAssetBundleScene>("LoadAssetBundleScene", Scripted,
                                     {"name", "mode", "cb", "dependencies"})
      .Method<&UnloadSceneAsync>("UnloadSceneAsync", Scripted)
      .Property<&assetBundlePath>("assetBundlePath", Scripted)
      .Property<&persistentDataPath>("persistentDataPath", Scripted)
      .Property<&streamingAssetsPath>("streamingAssetsPath", Scripted)
      .Property<&wwwStreamingAssetsPath>("wwwStreamingAssetsPath", Scripted);
}

// With the data folder "/data/app" this gives "/data/app/assets". There is no slash at the end, so
// whoever appends a file name adds one, as LoadTools::Load does.
std::string LoadTools::assetBundlePath() {
  return persistentDataPath() + "/assets";
}
std::string LoadTools::persistentDataPath() {
  return World::Get<Device>().dataFolder;
}
std::string LoadTools::streamingAssetsPath() {
  return World::Get<Device>().streamingFolder;
}

}  // namespace velkor
