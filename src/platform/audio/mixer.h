#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/recording.h"
#include "platform/core/object.h"
#include "platform/scene/world.h"

namespace velkor {

class AudioClip;
class AudioListener;

/// Names one play of a clip; 0 is none.
using VoiceId = long;

struct VoiceSettings {
  static constexpr int kDefaultPriority = 128;

  float volume = 1;
  bool loop = false;
  int priority = kDefaultPriority;  ///< When voices run out, the highest number gives way.
};

/// The sound device and its voices. With no device it works just the same, unheard. Whether a voice
/// is playing goes by `Time::Real`, never by the device, so a stepped run is repeatable.
class Mixer : public FrameService {
 public:
  static constexpr int kChannels = 32;

  Mixer();
  ~Mixer() override;

  bool IsOpen() const { return isOpen; }

  /// 0 when the clip cannot be decoded, which is logged, or all voices matter more.
  VoiceId Play(const AudioClip& clip, const VoiceSettings& settings);
  /// These ignore a voice that has ended.
  void Stop(VoiceId id);
  void SetVolume(VoiceId id, float volume);
  bool IsPlaying(VoiceId id) const;

  /// The names of the clips that are playing, the oldest first.
  std::vector<std::string> PlayingClips() const;

  void AddListener(Ref<AudioListener> listener) { listeners.push_back(listener); }

 private:
  struct Voice {
    bool IsPlaying() const;

    VoiceId id = 0;
    std::string clipName;
    VoiceSettings settings;
    float endsAt = 0;
    std::shared_ptr<Recording> recording;
    Recording::Samples samples;
    Recording::Stream stream;
  };

  /// The voice after the channels' is the one stream that the device can run.
  static constexpr int kStream = kChannels;

  void OnPhase(Phase phase) override;
  int ChooseSlot(const Recording& recording, int priority) const;
  int SlotOf(VoiceId id) const;
  void Start(int slot);
  void Silence(int slot);
  void ApplyVolume(int slot) const;
  float ListenerVolume();

  bool isOpen = false;
  std::array<Voice, kChannels + 1> voices;
  VoiceId lastId = 0;
  std::vector<Ref<AudioListener>> listeners;
  float masterVolume = 1;
};

}  // namespace velkor
