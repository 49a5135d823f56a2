#pragma once

#include <memory>

#include "platform/assets/asset.h"

namespace velkor {

class Recording;

/// An ".ogg", ".wav" or ".mp3" file. A short one is decoded at its first play and then kept; a long
/// one, such as music, is decoded bit by bit as it plays.
class AudioClip : public Asset {
 public:
  static void Describe(TypeBuilder<AudioClip>& type);

  void Load(const AssetSource& source) override;
  /// Takes the bytes of such a file, or throws. `origin` names it in messages.
  void SetFile(std::string bytes, const std::string& origin);

  /// Seconds.
  float Length() const;

  /// Plays it once, over whatever else is playing.
  void PlayOnce(float volume = 1) const;

 private:
  friend class Mixer;

  std::shared_ptr<Recording> recording;  ///< Shared with the voices that are playing it.
};

}  // namespace velkor
