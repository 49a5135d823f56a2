/*
 * Keeps a sound's encoded bytes and decodes them on demand, whole or as a stream. The length is
 * measured once, at construction, and decides whether decoded samples are kept.
 */
#include "platform/audio/recording.h"

#include <SDL_mixer.h>

#include "platform/core/error.h"

namespace velkor {
namespace {

/// Ten seconds decode to 1.7 MB.
constexpr float kLongestKept = 10;

SDL_RWops* ReaderOf(const std::string& bytes) {
  // The reader does not copy the bytes, so the string must stay alive and unchanged while it is in
  // use.
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

Recording::Recording(std::string bytes, std::string origin)
    : bytes(std::move(bytes)), origin(std::move(origin)) {
  length = static_cast<float>(Mix_MusicDuration(OpenStream().get()));
  // The parameter of the same name has been moved from, hence `this->origin`.
  if (!(length > 0)) throw Error("{}: the sound is empty", this->origin);
}

bool Recording::IsLong() const {
  return length > kLongestKept;
}

Recording::Samples Recording::Decode() {
  if (kept) return kept;
  Mix_Chunk* chunk = Mix_LoadWAV_RW(ReaderOf(bytes), SDL_TRUE);
  if (!chunk) FailDecoding();
  Samples samples(chunk, Mix_FreeChunk);
  // A long recording is decoded afresh at each call, and its samples go when their last holder
  // does.
  if (!IsLong()) kept = samples;
  return samples;
}

Recording::Stream Recording::OpenStream() const {
  Mix_Music* music = Mix_LoadMUS_RW(ReaderOf(bytes), SDL_TRUE);
  if (!music) FailDecoding();
  return {music, Mix_FreeMusic};
}

void Recording::FailDecoding() const {
  throw Error("{}: not a sound that can be played: {}", origin, Mix_GetError());
}

}  // namespace velkor
