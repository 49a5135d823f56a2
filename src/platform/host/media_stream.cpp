/*
 * Opens one stream of a movie file through FFmpeg and hands out its decoded frames one at a time.
 * The constructor opens the container, finds the best stream of the wanted kind and prepares its
 * decoder. Next then takes frames from the decoder and calls Feed whenever it needs more packets.
 * One packet and one frame are reused throughout, and Check turns negative FFmpeg results into
 * exceptions.
 */
#include "platform/host/media_stream.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "platform/core/error.h"

namespace velkor {
namespace {

void Check(int result) {
  if (result >= 0) return;
  char reason[AV_ERROR_MAX_STRING_SIZE] = "";
  av_strerror(result, reason, sizeof reason);
  throw Error("{}", reason);
}

/// Scripts name the file, so it may only be a plain movie on disk: no address, no play list.
AVFormatContext* OpenFile(const std::string& path) {
  av_log_set_level(AV_LOG_QUIET);
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  av_dict_set(&options, "format_whitelist", "mov,matroska,ogg,avi", 0);
  AVFormatContext* file = nullptr;
  // With the prefix, a path such as "a:b.mov" is read as a file name and not as protocol "a".
  const int result = avformat_open_input(&file, ("file:" + path).c_str(), nullptr, &options);
  // FFmpeg leaves the options that it did not use in the dictionary, so it is freed before Check
  // can throw.
  av_dict_free(&options);
  Check(result);
  return file;
}

}  // namespace

void MediaStream::Free::operator()(AVFormatContext* file) const {
  avformat_close_input(&file);
}
void MediaStream::Free::operator()(AVCodecContext* codec) const {
  avcodec_free_context(&codec);
}
void MediaStream::Free::operator()(AVPacket* packet) const {
  av_packet_free(&packet);
}
void MediaStream::Free::operator()(AVFrame* frame) const {
  av_frame_free(&frame);
}

MediaStream::MediaStream(const std::string& path, Kind kind)
    : file(OpenFile(path)), packet(av_packet_alloc()), decoded(av_frame_alloc()) {
  Check(avformat_find_stream_info(file.get(), nullptr));
  const AVCodec* decoder = nullptr;
  const AVMediaType type = kind == Kind::Pictures ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
  index = av_find_best_stream(file.get(), type, -1, -1, &decoder, 0);
  // A missing stream is no error: `codec` stays null, which makes Exists false and Next return
  // null at once.
  if (index == AVERROR_STREAM_NOT_FOUND) return;
  Check(index);

  codec.reset(avcodec_alloc_context3(decoder));
  Check(avcodec_parameters_to_context(codec.get(), file->streams[index]->codecpar));
  Check(avcodec_open2(codec.get(), decoder, nullptr));
}

double MediaStream::Duration() const {
  // FFmpeg counts in microseconds, so 2,500,000 gives 2.5. An unknown duration is negative and
  // gives 0.
  return file->duration > 0 ? static_cast<double>(file->duration) / AV_TIME_BASE : 0;
}

const AVFrame* MediaStream::Next() {
  while (codec) {
    const int result = avcodec_receive_frame(codec.get(), decoded.get());
    if (result == AVERROR_EOF) break;
    // EAGAIN means that the decoder needs more input before it can give a frame; one packet may
    // yield none or several.
    if (result != AVERROR(EAGAIN)) {
      Check(result);
      return decoded.get();
    }
    Feed();
  }
  return nullptr;
}

double MediaStream::EndOf(const AVFrame& frame) const {
  const AVStream& stream = *file->streams[index];
  const double start = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
  // With a start of 1000, a timestamp of 1400, a length of 40 and a time base of 1/1000, the frame
  // ends at 0.44 seconds.
  return (frame.best_effort_timestamp - start + frame.pkt_duration) * av_q2d(stream.time_base);
}

void MediaStream::Feed() {
  do {
    // The packet still refers to the data of the last read, which has to be released before the
    // next one fills it.
    av_packet_unref(packet.get());
    // No packet tells the decoder to give up the frames that it still holds.
    if (av_read_frame(file.get(), packet.get()) < 0)
      return Check(avcodec_send_packet(codec.get(), nullptr));
  } while (packet->stream_index != index);
  Check(avcodec_send_packet(codec.get(), packet.get()));
}

}  // namespace velkor
