/*
 * Fetches typed assets out of bundles by module and name. Most functions are thin calls of the
 * Load template, which loads the bundle with its direct dependencies and gives none if the bundle
 * is missing. Sprites from atlases also pass through the shared sprite cache, and role assets
 * first have their bundle name worked out by RoleBundle. LoadSpriteByWWW is the exception: it
 * takes its picture from the web.
 */
#include "frame/load/load_tools.h"
#include "frame/load/load_tools_state.h"
#include "platform/animation/animator/animator_controller.h"
#include "platform/animation/skeleton/skeleton_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/canvas/image.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/io/web_request.h"
#include "platform/render/material.h"
#include "platform/render/sprite_atlas.h"

namespace velkor {
namespace {

constexpr char kPrivateAtlas[] = "SpriteAtlas";

Ref<Sprite> CachedSprite(const std::string& bundle, const std::string& atlasName,
                         const std::string& spriteName) {
  AssetCache<Sprite>& cache = LoadToolsState::Get().sprites;
  // A hit may itself hold no sprite, which is how a sprite known to be absent is answered without
  // asking the atlas again.
  if (const auto cached = cache.Find(bundle, spriteName)) return *cached;
  const Ref<SpriteAtlas> atlas = LoadTools::Load<SpriteAtlas>(bundle, atlasName);
  // A missing atlas is not cached, so a later call tries the bundle again.
  if (!atlas) return nullptr;
  // The lower-case name matches what UnLoadAssetsBundle passes to DropBundle, so a sprite asked
  // for under "Icons" is dropped along with the bundle "icons".
  return cache.Add(bundle, spriteName, ToLower(bundle), atlas->GetSprite(spriteName));
}

std::string RoleBundle(const std::string& path, const std::string& name) {
  return ToLower(path) == "rolenpc" ? LoadTools::GetAssetRealyBundlerName(path, name) : path;
}

}  // namespace

Ref<Sprite> LoadTools::LoadSprite(const std::string& path, const std::string& spriteName) {
  return CachedSprite(path, kPrivateAtlas, spriteName);
}

Ref<Sprite> LoadTools::LoadAtlasSprite(const std::string& name, const std::string& spriteName) {
  return CachedSprite(name, name, spriteName);
}

Ref<SpriteAtlas> LoadTools::LoadPrivateAtlas(const std::string& packageName) {
  return Load<SpriteAtlas>(packageName, kPrivateAtlas);
}

Ref<SpriteAtlas> LoadTools::LoadSpriteAtlas(const std::string& name) {
  return Load<SpriteAtlas>(name, name);
}

Ref<Sprite> LoadTools::LoadTextureFromBundle(const std::string& path, const std::string& name) {
  return Load<Sprite>(path, name);
}

// Both parameters are taken by value because the routine outlives the call: references could
// dangle by the time the download ends.
Routine LoadTools::LoadSpriteByWWW(std::string url, Ref<Image> image) {
  const auto request = WebRequest::Get(url);
  co_await Done(request);
  // The image can be destroyed during the download, so it is tested after the wait.
  if (!image) co_return;
  try {
    // Thrown so that a failed download ends in the same log line as a picture that raises an
    // Error.
    if (request->Failed()) throw Error(request->ErrorText());
    auto texture = std::make_unique<Texture>();
    texture->SetFile(request->Body(), "a downloaded picture");
    // The sprite owns the texture and the image's object owns the sprite. SetNativeSize has to
    // follow, as it takes the size from the sprite just set.
    image->SetSprite(image->Owner().Own(std::make_unique<Sprite>(std::move(texture))));
    image->SetNativeSize();
  } catch (const Error& problem) {
    Log::Error("{}", problem.what());
  }
}

Ref<AnimatorController> LoadTools::LoadRoleAnimator(const std::string& path,
                                                    const std::string& name) {
  // The role "hero" becomes the asset "hero_Controller.controller".
  return Load<AnimatorController>(RoleBundle(path, name), name + "_Controller.controller");
}

Ref<SkeletonData> LoadTools::LoadRoleSkeletonData(const std::string& path,
                                                  const std::string& name) {
  return Load<SkeletonData>(RoleBundle(path, name), name + "_SkeletonData.asset");
}

Ref<SkeletonData> LoadTools::LoadSkeletonDataAsset(const std::string& path,
                                                   const std::string& name) {
  // Unlike LoadRoleSkeletonData, adds no "_SkeletonData.asset": `name` must be the asset's full
  // name, and for "RoleNpc" it also selects the bundle.
  return Load<SkeletonData>(RoleBundle(path, name), name);
}

Ref<Material> LoadTools::LoadMaterial(const std::string& path, const std::string& name) {
  return Load<Material>(path, name);
}

Ref<AudioClip> LoadTools::LoadAudioClip(const std::string& path, const std::string& name) {
  return Load<AudioClip>(path, name);
}

Ref<TextAsset> LoadTools::LoadTextAsset(const std::string& path, const std::string& name) {
  return Load<TextAsset>(path, name);
}

std::string LoadTools::LoadTxt(const std::string& path, const std::string& name) {
  const Ref<TextAsset> asset = LoadTextAsset(path, name);
  return asset ? asset->text : "";
}

}  // namespace velkor
