/*
 * Runs the sound device through SDL_mixer and shares out a fixed set of voices. A play picks a
 * slot, silences what was there, records the voice and then starts it. Slots below `kStream` match
 * the device's channels by number, and the last one is its music stream. At each frame's end the
 * listener's volume is applied to the voices in use, and finished ones are cleared.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/math.h"

namespace velkor {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kNoSlot = -1;

bool OpenDevice() {
  // Left alone, starting the audio system would take over the program's Ctrl-C.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const bool hasStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // The hint matters only during the start above, so it does not linger for other uses of SDL.
  SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
  if (!hasStarted) return false;

  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
    // Undoes the start above, so a failed attempt leaves nothing open and the silent device can be
    // tried next.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(Mixer::kChannels);
  return true;
}

bool OpenSilentDevice() {
  // The override priority wins even over a driver chosen in the environment.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const bool isOpen = OpenDevice();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return isOpen;
}

}  // namespace

bool Mixer::Voice::IsPlaying() const {
  // A looping voice has no end by the clock, so it counts as playing until it is stopped or
  // replaced.
  return id != 0 && (settings.loop || Time::Real() < endsAt);
}

Mixer::Mixer() : isOpen(OpenDevice()) {
  if (isOpen) return;
  // The error is read before the second attempt, which could overwrite it.
  Log::Info("No sound device, so the game is silent: {}", SDL_GetError());
  isOpen = OpenSilentDevice();
}

Mixer::~Mixer() {
  if (!isOpen) return;
  // The voices must release their streams and samples while the library is still open; as members
  // they would otherwise go only after this body.
  for (int slot = 0; slot <= kStream; ++slot)
    Silence(slot);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId Mixer::Play(const AudioClip& clip, const VoiceSettings& settings) {
  if (!clip.recording) return 0;
  const int slot = ChooseSlot(*clip.recording, settings.priority);
  if (slot == kNoSlot) return 0;

  // The old sound is halted before the assignment below lets go of its data.
  Silence(slot);
  voices[slot] = {++lastId, clip.name, settings, Time::Real() + clip.Length(), clip.recording};
  try {
    Start(slot);
  } catch (const std::exception& problem) {
    Log::Error("{}", problem.what());
    Silence(slot);
  }
  // After a failed start the voice has been reset, so this is 0.
  return voices[slot].id;
}

void Mixer::Stop(VoiceId id) {
  if (const int slot = SlotOf(id); slot != kNoSlot) Silence(slot);
}

void Mixer::SetVolume(VoiceId id, float volume) {
  const int slot = SlotOf(id);
  if (slot == kNoSlot) return;
  voices[slot].settings.volume = volume;
  ApplyVolume(slot);
}

bool Mixer::IsPlaying(VoiceId id) const {
  const int slot = SlotOf(id);
  return slot != kNoSlot && voices[slot].IsPlaying();
}

std::vector<std::string> Mixer::PlayingClips() const {
  // Ids only ever grow, so a map sorted by id is also sorted by age.
  std::map<VoiceId, std::string> byAge;
  for (const Voice& voice : voices) {
    if (voice.IsPlaying()) byAge[voice.id] = voice.clipName;
  }
  std::vector<std::string> names;
  for (const auto& [id, name] : byAge)
    names.push_back(name);
  return names;
}

void Mixer::OnPhase(Phase phase) {
  if (phase != Phase::FrameEnd) return;
  masterVolume = ListenerVolume();
  for (int slot = 0; slot <= kStream; ++slot) {
    if (voices[slot].id == 0) continue;
    // The device lags a little behind the clock, and must not lose a sound's tail.
    const bool isHeard = slot == kStream ? Mix_PlayingMusic() : Mix_Playing(slot);
    // A voice is cleared only when both the device and the clock are done with it. Until then its
    // volume keeps following the listener.
    if (isHeard || voices[slot].IsPlaying()) {
      ApplyVolume(slot);
    } else {
      Silence(slot);
    }
  }
}

int Mixer::ChooseSlot(const Recording& recording, int priority) const {
  // While the stream is busy, a second long recording falls through to a channel and is decoded
  // whole.
  if (recording.IsLong() && !voices[kStream].IsPlaying()) return kStream;

  // The least worthy voice comes first: one that is not playing, then the highest priority number,
  // then the oldest id. For idle voices the priority is multiplied to 0, so a free slot with id 0
  // goes before one whose tail may still sound.
  const auto worth = [](const Voice& voice) {
    return std::tuple(voice.IsPlaying(), -int64_t{voice.settings.priority} * voice.IsPlaying(),
                      voice.id);
  };
  const auto least =
      std::ranges::min_element(voices.begin(), voices.begin() + kChannels, {}, worth);
  // With all channels playing and 200 the highest number among them, a newcomer of 250 is turned
  // away, while one of 128 or 200 takes that slot.
  if (least->IsPlaying() && least->settings.priority < priority) return kNoSlot;
  return static_cast<int>(least - voices.begin());
}

int Mixer::SlotOf(VoiceId id) const {
  const auto found = std::ranges::find(voices, id, &Voice::id);
  // Free voices hold id 0, so searching for 0 would find one of them; it has to mean none.
  return id == 0 || found == voices.end() ? kNoSlot : static_cast<int>(found - voices.begin());
}

void Mixer::Start(int slot) {
  constexpr int kForever = -1;
  Voice& voice = voices[slot];
  const int repeats = voice.settings.loop ? kForever : 0;
  // Set before the sound starts, so that it does not begin at the slot's previous volume.
  ApplyVolume(slot);
  if (slot == kStream) {
    voice.stream = voice.recording->OpenStream();
    Mix_PlayMusic(voice.stream.get(), repeats);
  } else {
    voice.samples = voice.recording->Decode();
    Mix_PlayChannel(slot, voice.samples.get(), repeats);
  }
}

void Mixer::Silence(int slot) {
  if (slot == kStream) {
    Mix_HaltMusic();
  } else {
    Mix_HaltChannel(slot);
  }
  voices[slot].stream.reset();  // Before the recording that it reads from.
  voices[slot] = {};
}

void Mixer::ApplyVolume(int slot) const {
  // Half volume under a half-volume listener gives 0.25 of the maximum of 128, so level 32.
  const int level =
      RoundToInt(Clamp01(voices[slot].settings.volume * masterVolume) * MIX_MAX_VOLUME);
  if (slot == kStream) {
    Mix_VolumeMusic(level);
  } else {
    Mix_Volume(slot, level);
  }
}

float Mixer::ListenerVolume() {
  // Destroyed listeners are dropped first. Once none remain the volume is full again, whereas
  // listeners that exist but are not running give silence.
  std::erase_if(listeners, [](Ref<AudioListener> listener) { return !listener; });
  for (const Ref<AudioListener> listener : listeners) {
    if (listener->IsRunning()) return listener->volume;
  }
  return listeners.empty() ? 1 : 0;
}

}  // namespace velkor
