/*
 * Describes the audio types, member by member, and adds them to the registry. Free functions fill
 * in where a member function does not fit the description as it stands.
 */
#include "platform/audio/audio_source.h"
#include "platform/core/type_builder.h"
#include "platform/core/type_registry.h"

namespace velkor {
namespace {

// A pointer to the member function would lose its default argument, so a missing volume becomes 1
// here.
void PlayOnce(AudioClip& clip, std::optional<float> volume) {
  clip.PlayOnce(volume.value_or(1));
}

std::vector<std::string> PlayingClips() {
  return World::Get<Mixer>().PlayingClips();
}

}  // namespace

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
  type.Base<Asset>()
      .LoadsFrom(".ogg")
      .LoadsFrom(".wav")
      .LoadsFrom(".mp3")
      .Property<&AudioClip::Length>("length", Scripted)
      .Extension<&velkor::PlayOnce>("PlayOnce", Scripted);
}

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  // Clip and volume go through their setters, so that a change reaches the voice that is playing.
  // Loop and priority can be plain fields, because they are read only when a play begins.
  type.Base<Component>()
      .Property<&AudioSource::Clip, &AudioSource::SetClip>("clip", Stored | Scripted)
      .Property<&AudioSource::Volume, &AudioSource::SetVolume>("volume", Stored | Scripted)
      .Field<&AudioSource::loop>("loop", Stored | Scripted)
      .Field<&AudioSource::priority>("priority", Stored | Scripted)
      .Field<&AudioSource::playOnEnable>("playOnEnable", Stored | Scripted)
      .Property<&AudioSource::IsPlaying>("isPlaying", Scripted)
      .Method<&AudioSource::Play>("Play", Scripted)
      .Method<&AudioSource::Stop>("Stop", Scripted);
}

void AudioListener::Describe(TypeBuilder<AudioListener>& type) {
  type.Base<Component>()
      .Field<&AudioListener::volume>("volume", Stored | Scripted)
      .Method<&PlayingClips>("PlayingClips", Scripted);
}

void RegisterAudioTypes(TypeRegistry& registry) {
  registry.Add<AudioClip, AudioSource, AudioListener>();
}

}  // namespace velkor
