#pragma once

#include <string>

#include "platform/core/object.h"

namespace velkor {

class AudioClip;
class AudioSource;

/// Plays the music and the effects. Each has a switch, which is a stored setting. Names are those
/// of the bundle "Sound"; a missing clip changes nothing.
class SoundMoudule : public Object {
 public:
  SoundMoudule(Ref<AudioSource> music, Ref<AudioSource> effect);

  bool EnableMusic() const { return enableMusic; }
  /// Switching on starts the current music from its beginning.
  void SetEnableMusic(bool on);
  bool EnableEffect() const { return enableEffect; }
  void SetEnableEffect(bool on);

  /// Does not restart the clip that is playing.
  void PlayMusic(const std::string& name, bool loop);
  /// Effects overlap, and play to their end.
  void PlaySound(const std::string& name) const;
  void PlaySoundEffect(Ref<AudioClip> clip) const;
  /// Stops the two sources.
  void StopAll();

 private:
  Ref<AudioSource> sourceEffect;
  Ref<AudioSource> sourceMusic;
  bool enableMusic;
  bool enableEffect;
};

}  // namespace velkor
