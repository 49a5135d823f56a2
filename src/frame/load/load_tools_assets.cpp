#include "frame/load/load_tools.h"
#include "frame/load/load_tools_state.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/text.h"
#include "platform/render/material.h"
#include "platform/render/sprite_atlas.h"

namespace velkor {
namespace {

constexpr char kPrivateAtlas[] = "SpriteAtlas";

Ref<Sprite> CachedSprite(const std::string& bundle, const std::string& atlasName,
                         const std::string& spriteName) {
  AssetCache<Sprite>& cache = LoadToolsState::Get().sprites;
  if (const auto cached = cache.Find(bundle, spriteName)) return *cached;
  const Ref<SpriteAtlas> atlas = LoadTools::Load<SpriteAtlas>(bundle, atlasName);
  if (!atlas) return nullptr;
  return cache.Add(bundle, spriteName, ToLower(bundle), atlas->GetSprite(spriteName));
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
