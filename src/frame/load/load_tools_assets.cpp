#include "frame/load/load_tools.h"
#include "platform/audio/audio_clip.h"

namespace velkor {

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
