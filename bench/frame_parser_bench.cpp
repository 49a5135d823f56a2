#include <benchmark/benchmark.h>

#include "net/frame_parser.h"
#include "net/wire.h"
#include "platform/io/tcp_stream.h"

namespace velkor {
namespace {

constexpr size_t kMebibyte = 1024 * 1024;
constexpr size_t kSmallPayload = 60;

/// The argument's worth of MiB as one frame, and as much again as small frames.
void ParseFrames(benchmark::State& state) {
  const size_t size = state.range(0) * kMebibyte;
  std::string stream = PrefixLength(std::string(size, 'x'));
  const std::string smallFrame = PrefixLength(std::string(kSmallPayload, 'y'));
  while (stream.size() < 2 * size) {
    stream += smallFrame;
  }

  FrameParser parser;
  size_t delivered = 0;
  const auto count = [&](std::string_view payload) { delivered += payload.size(); };
  for (auto _ : state) {
    for (size_t at = 0; at < stream.size(); at += TcpStream::kReadSize) {
      parser.Feed(std::string_view(stream).substr(at, TcpStream::kReadSize), count);
    }
  }
  state.SetBytesProcessed(delivered);
}
BENCHMARK(ParseFrames)->Name("FrameParser")->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor
