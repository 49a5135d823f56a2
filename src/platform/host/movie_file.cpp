/*
 * Turns a movie file into a texture that follows a clock and into a WAV file in memory. PictureAt
 * decodes forward to the frame that is due, and Show converts it to RGBA and copies it into the
 * texture upside down. Sound opens the file again through a MediaStream of its own, so reading all
 * the sound does not move the pictures on. AppendSamples gathers the samples as 16-bit numbers,
 * and WavFile puts the headers before them.
 */
#include "platform/host/movie_file.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

#include "platform/core/error.h"

namespace velkor {
namespace {

/// The converter writes whole blocks of this many pixels.
constexpr int kBlockPixels = 16;

/// Appends the first channels, interleaved, as 16-bit samples.
void AppendSamples(const AVFrame& frame, int channels, std::vector<int16_t>& samples) {
  const auto format = static_cast<AVSampleFormat>(frame.format);
  // The packed twin of a planar format lets one test cover both layouts. It is made for each
  // frame, since `channels` comes from the first frame alone.
  const AVSampleFormat kind = av_get_packed_sample_fmt(format);
  const int present = frame.ch_layout.nb_channels;
  if ((kind != AV_SAMPLE_FMT_FLT && kind != AV_SAMPLE_FMT_S16) || present < channels) {
    throw Error("its sound is of an unknown kind");
  }
  const bool isPlanar = av_sample_fmt_is_planar(format);
  for (int i = 0; i < frame.nb_samples; ++i) {
    for (int channel = 0; channel < channels; ++channel) {
      const void* data = frame.data[isPlanar ? channel : 0];
      // With six channels present, sample 3 of channel 1 is at 3 * 6 + 1 = 19 when interleaved,
      // but at 3 in plane 1 when planar.
      const int at = isPlanar ? i : i * present + channel;
      // Floats are clamped before scaling, so 1.5 becomes 32767 and does not overflow 16 bits.
      samples.push_back(
          kind == AV_SAMPLE_FMT_S16
              ? static_cast<const int16_t*>(data)[at]
              : ToInt(Clamp(static_cast<const float*>(data)[at], -1.0f, 1.0f) * INT16_MAX));
    }
  }
}

std::string LittleEndian(size_t value, int bytes) {
  std::string text;
  // The lowest byte comes first: 300 in two bytes is 44, then 1.
  for (int i = 0; i < bytes; ++i) {
    text += static_cast<char>(value >> (8 * i));
  }
  return text;
}

std::string Chunk(const char* name, const std::string& content) {
  // RIFF wants a padding byte after a chunk of odd size. None arises here: the format takes 16
  // bytes and each sample two.
  return name + LittleEndian(content.size(), 4) + content;
}

std::string WavFile(const std::vector<int16_t>& samples, int channels, int rate) {
  constexpr int kPlainSamples = 1;
  constexpr int kSampleBytes = sizeof(int16_t);
  // Stereo at 48000 gives 192000 bytes per second, 4 bytes per sample of both channels and 16 bits
  // per single sample.
  const std::string format =
      LittleEndian(kPlainSamples, 2) + LittleEndian(channels, 2) + LittleEndian(rate, 4) +
      LittleEndian(size_t(rate) * channels * kSampleBytes, 4) +
      LittleEndian(channels * kSampleBytes, 2) + LittleEndian(8 * kSampleBytes, 2);
  const std::string data(reinterpret_cast<const char*>(samples.data()),
                         samples.size() * kSampleBytes);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace

MovieFile::MovieFile(const std::string& path)
    : path(path), pictures(path, MediaStream::Kind::Pictures), converter(nullptr, sws_freeContext) {
  if (!pictures.Exists()) throw Error("it has no pictures");
  // A movie is stopped once its length has passed, so without a length it would end at once.
  if (Duration() <= 0) throw Error("its length is unknown");
  picture.wrap = TextureWrap::Clamp;
  picture.isPremultiplied = true;  // It is opaque.
}

const Texture& MovieFile::PictureAt(double seconds) {
  // `pictureEnd` starts at -1, so the first call decodes even for time 0. With frames of 0.04
  // seconds, a call for 0.1 passes over those that end at 0.04 and 0.08 and converts only the one
  // that ends at 0.12.
  while (pictureEnd <= seconds) {
    const AVFrame* frame = pictures.Next();
    // At the end of the stream, infinity stops any further decoding and the last picture shown
    // stays.
    pictureEnd = frame ? pictures.EndOf(*frame) : kInfinity;
    if (frame && pictureEnd > seconds) Show(*frame);
  }
  return picture;
}

void MovieFile::Show(const AVFrame& frame) {
  const int width = frame.width;
  const int height = frame.height;
  if (picture.Width() != width || picture.Height() != height) picture.Resize(width, height);
  // The call either reuses the old context or frees it, so ownership has to be released to it.
  converter.reset(sws_getCachedContext(converter.release(), width, height,
                                       static_cast<AVPixelFormat>(frame.format), width, height,
                                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!converter) throw Error("its pictures are of an unknown kind");

  // This leaves at least one pixel of room beyond the width: 100 becomes 112, and 1920 becomes
  // 1936.
  const size_t rowPixels = (width / kBlockPixels + 1) * kBlockPixels;
  const std::unique_ptr<Color32[], void (*)(void*)> rows(
      static_cast<Color32*>(av_malloc_array(rowPixels * height, sizeof(Color32))), av_free);
  if (!rows) throw std::bad_alloc();
  uint8_t* const planes[AV_NUM_DATA_POINTERS] = {reinterpret_cast<uint8_t*>(rows.get())};
  const int strides[AV_NUM_DATA_POINTERS] = {static_cast<int>(rowPixels * sizeof(Color32))};
  sws_scale(converter.get(), frame.data, frame.linesize, 0, height, planes, strides);

  const std::span<Color32> pixels = picture.EditPixels();
  for (int y = 0; y < height; ++y) {
    // The converted rows run from the top down and the texture's from the bottom up. With a height
    // of 1080, row 0 takes converted row 1079; the padding at the end of each row is left behind.
    std::copy_n(&rows[(height - 1 - y) * rowPixels], width, &pixels[size_t(y) * width]);
  }
}

std::string MovieFile::Sound() const {
  MediaStream sound(path, MediaStream::Kind::Sound);
  const AVFrame* frame = sound.Next();
  if (!frame) return "";

  // Of sound with more than two channels, just the first two are kept.
  const int channels = std::min(frame->ch_layout.nb_channels, 2);
  const int rate = frame->sample_rate;
  std::vector<int16_t> samples;
  for (; frame; frame = sound.Next()) {
    AppendSamples(*frame, channels, samples);
  }
  return WavFile(samples, channels, rate);
}

}  // namespace velkor
