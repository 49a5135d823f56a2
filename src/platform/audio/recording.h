#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace velkor {

/// The bytes of a sound file, and the two ways to decode them. Needs the mixer to be open.
class Recording {
 public:
  using Samples = std::shared_ptr<Mix_Chunk>;
  using Stream = std::shared_ptr<_Mix_Music>;

  /// Throws when the bytes are no sound; `origin` names them in errors.
  Recording(std::string bytes, std::string origin);

  /// Seconds.
  float Length() const { return length; }
  /// Too long to be kept decoded.
  bool IsLong() const;

  /// All of it at once. A short recording keeps the result for its next play.
  Samples Decode();
  /// Reads from this recording, which must outlive it.
  Stream OpenStream() const;

 private:
  [[noreturn]] void FailDecoding() const;

  std::string bytes;
  std::string origin;
  float length = 0;
  Samples kept;
};

}  // namespace velkor
