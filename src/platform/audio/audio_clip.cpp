/*
 * Turns a file's bytes into a recording and passes plays on to the mixer, which reads the
 * recording directly.
 */
#include "platform/audio/audio_clip.h"

#include "platform/assets/asset_source.h"
#include "platform/audio/mixer.h"
#include "platform/audio/recording.h"
#include "platform/core/error.h"

namespace velkor {

void AudioClip::Load(const AssetSource& source) {
  SetFile(source.Bytes(), source.Origin());
}

void AudioClip::SetFile(std::string bytes, const std::string& origin) {
  // Building a recording already runs the decoder to measure its length, so the mixer must be open
  // first.
  const bool canDecode = World::Get<Mixer>().IsOpen();
  if (!canDecode) throw Error("{}: the sound system is not available", origin);
  // Voices still playing the previous recording keep it alive through their own share.
  recording = std::make_shared<Recording>(std::move(bytes), origin);
}

float AudioClip::Length() const {
  return recording ? recording->Length() : 0;
}

void AudioClip::PlayOnce(float volume) const {
  World::Get<Mixer>().Play(*this, {.volume = volume});
}

}  // namespace velkor
