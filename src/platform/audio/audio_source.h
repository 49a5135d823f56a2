#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/scene/component.h"

namespace velkor {

/// Plays one clip at a time, until it is stopped, disabled or destroyed. Sound is flat: where the
/// source stands makes no difference. For effects that overlap, see `AudioClip::PlayOnce`.
class AudioSource : public Component {
 public:
  static void Describe(TypeBuilder<AudioSource>& type);

  /// From the start. Without a clip, or while it is not running, it does nothing.
  void Play();
  void Stop();
  bool IsPlaying() const;

  Ref<AudioClip> Clip() const { return clip; }
  /// Another clip stops the one that is playing.
  void SetClip(Ref<AudioClip> newClip);

  /// 0..1.
  float Volume() const { return volume; }
  void SetVolume(float newVolume);

  /// These two take effect at the next `Play`. See `VoiceSettings`.
  bool loop = false;
  int priority = VoiceSettings::kDefaultPriority;
  bool playOnEnable = true;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  Ref<AudioClip> clip;
  float volume = 1;
  VoiceId voice = 0;
};

/// The player's ears. The first one that is running sets the volume of everything, and while all
/// are switched off nothing is heard. A game with no listener at all plays at full volume.
class AudioListener : public Component {
 public:
  static void Describe(TypeBuilder<AudioListener>& type);

  float volume = 1;

 private:
  void OnWake() override;
};

void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace velkor
