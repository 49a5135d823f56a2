/*
 * Plays one piece of music through a source of its own and effects straight from their clips. The
 * constructor reads both switches from the settings, and the setters keep the stored value and the
 * member equal.
 */
#include "frame/utils/sound_moudule.h"

#include "frame/load/load_tools.h"
#include "platform/assets/settings.h"
#include "platform/audio/audio_source.h"

namespace velkor {
namespace {

constexpr char kSoundBundle[] = "Sound";
constexpr char kMusicSetting[] = "enableMusic";
constexpr char kEffectSetting[] = "enableEffect";
constexpr int kMusicPriority = 50;

bool IsSwitchedOn(const char* setting) {
  // A setting that was never stored counts as on.
  return Settings::GetInt(setting, 1) == 1;
}

}  // namespace

SoundMoudule::SoundMoudule(Ref<AudioSource> music, Ref<AudioSource> effect)
    : sourceEffect(effect),
      sourceMusic(music),
      enableMusic(IsSwitchedOn(kMusicSetting)),
      enableEffect(IsSwitchedOn(kEffectSetting)) {}

void SoundMoudule::SetEnableMusic(bool on) {
  // Without this, switching on twice would restart the music.
  if (on == enableMusic) return;
  Settings::SetInt(kMusicSetting, on);
  enableMusic = on;
  if (on) {
    sourceMusic->Play();
  } else {
    sourceMusic->Stop();
  }
}

void SoundMoudule::SetEnableEffect(bool on) {
  Settings::SetInt(kEffectSetting, on);
  enableEffect = on;
}

void SoundMoudule::PlayMusic(const std::string& name, bool loop) {
  const Ref<AudioClip> clip = LoadTools::LoadAudioClip(kSoundBundle, name);
  // The clip that is already playing also keeps its `loop`.
  if (!clip || (sourceMusic->IsPlaying() && sourceMusic->Clip() == clip)) return;
  sourceMusic->SetClip(clip);
  sourceMusic->priority = kMusicPriority;
  sourceMusic->loop = loop;
  // The clip is set even while music is off, so that `SetEnableMusic` has something to play later.
  if (enableMusic) sourceMusic->Play();
}

void SoundMoudule::PlaySound(const std::string& name) const {
  PlaySoundEffect(LoadTools::LoadAudioClip(kSoundBundle, name));
}

void SoundMoudule::PlaySoundEffect(Ref<AudioClip> clip) const {
  if (clip && enableEffect) clip->PlayOnce();
}

void SoundMoudule::StopAll() {
  sourceEffect->Stop();
  sourceMusic->Stop();
}

}  // namespace velkor
