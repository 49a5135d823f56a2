/*
 * Steers at most one mixer voice through its id. The id may outlast the sound, since the mixer
 * ignores voices that have ended.
 */
#include "platform/audio/audio_source.h"

namespace velkor {

void AudioSource::Play() {
  Stop();
  if (clip && IsRunning()) voice = World::Get<Mixer>().Play(*clip, {volume, loop, priority});
}

void AudioSource::Stop() {
  // The id is zeroed as it is handed over, so stopping twice is harmless.
  if (voice != 0) World::Get<Mixer>().Stop(std::exchange(voice, 0));
}

bool AudioSource::IsPlaying() const {
  return voice != 0 && World::Get<Mixer>().IsPlaying(voice);
}

void AudioSource::SetClip(Ref<AudioClip> newClip) {
  if (newClip != clip) Stop();
  clip = newClip;
}

void AudioSource::SetVolume(float newVolume) {
  volume = newVolume;
  if (voice != 0) World::Get<Mixer>().SetVolume(voice, volume);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioListener::OnWake() {
  World::Get<Mixer>().AddListener(this);
}

}  // namespace velkor
