#include <benchmark/benchmark.h>

#include "net/frame_parser.h"
#include "net/wire.h"
#include "platform/io/tcp_stream.h"

namespace velkor {
namespace {

constexpr size_t kMebibyte = 1024 * 1024;
constexpr size_t kRead = TcpStream::kReadSize;
constexpr size_t kSmallFrame = 64;

/// The argument's worth of MiB as one frame, and as much again as small frames. Like a socket's,
/// the reads come from a buffer of one read's size.
void ParseFrames(benchmark::State& state) {
  const size_t readCount = state.range(0) * kMebibyte / kRead;
  const std::string largeHead =
      PrefixLength(std::string(readCount * kRead, 'x')).substr(0, kLengthSize);
  const std::string largePart(kRead, 'x');
  std::string smallFrames;
  while (smallFrames.size() < kRead) {
    smallFrames += PrefixLength(std::string(kSmallFrame - kLengthSize, 'y'));
  }

  FrameParser parser;
  size_t delivered = 0;
  const auto feed = [&](const std::string& read, size_t times) {
    for (size_t i = 0; i < times; ++i) {
      parser.Feed(read, [&](std::string payload) { delivered += payload.size(); });
    }
  };
  for (auto _ : state) {
    feed(largeHead, 1);
    feed(largePart, readCount);
    feed(smallFrames, readCount);
  }
  state.SetBytesProcessed(delivered);
}
BENCHMARK(ParseFrames)->Name("FrameParser")->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor
