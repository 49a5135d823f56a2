#pragma once

#include <memory>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;

namespace velkor {

/// The pictures or the sound of a movie file, decoded from start to end.
class MediaStream {
 public:
  enum class Kind { Pictures, Sound };

  /// Throws when the file is no movie, or cannot be decoded.
  MediaStream(const std::string& path, Kind kind);

  /// Whether the file has such a stream at all.
  bool Exists() const { return codec != nullptr; }
  /// Of the whole file, in seconds.
  double Duration() const;

  /// Good until the next call. Null at the end; throws where the file is damaged.
  const AVFrame* Next();
  /// Seconds from the start to the moment when a frame is over.
  double EndOf(const AVFrame& frame) const;

 private:
  struct Free {
    void operator()(AVFormatContext* file) const;
    void operator()(AVCodecContext* codec) const;
    void operator()(AVPacket* packet) const;
    void operator()(AVFrame* frame) const;
  };

  void Feed();

  std::unique_ptr<AVFormatContext, Free> file;
  std::unique_ptr<AVCodecContext, Free> codec;
  std::unique_ptr<AVPacket, Free> packet;
  std::unique_ptr<AVFrame, Free> decoded;
  int index = -1;
};

}  // namespace velkor
