#pragma once

#include "platform/host/media_stream.h"
#include "platform/render/texture.h"

struct SwsContext;

namespace velkor {

/// A movie as the game uses it: one picture at a time, and its sound in one piece. Whatever meets a
/// damaged file throws.
class MovieFile {
 public:
  explicit MovieFile(const std::string& path);

  /// Seconds.
  double Duration() const { return pictures.Duration(); }
  /// Decodes up to that time, which must not go back.
  const Texture& PictureAt(double seconds);
  /// As a WAV file; empty for a silent movie.
  std::string Sound() const;

 private:
  void Show(const AVFrame& frame);

  std::string path;
  MediaStream pictures;
  std::unique_ptr<SwsContext, void (*)(SwsContext*)> converter;
  Texture picture;
  double pictureEnd = -1;
};

}  // namespace velkor
