#include "net/frame_parser.h"

#include <utility>

#include "net/wire.h"

namespace velkor {
namespace {

/// Moves bytes from the front of `source` to `target` until that has `size`. False if they run out.
bool Fill(std::string& target, size_t size, std::string_view& source) {
  const std::string_view taken = source.substr(0, size - target.size());
  target += taken;
  source.remove_prefix(taken.size());
  return target.size() == size;
}

}  // namespace

void FrameParser::Feed(std::string_view bytes, const std::function<void(std::string)>& deliver) {
  while (Fill(head, kLengthSize, bytes)) {
    const size_t length = ReadLength(head);
    if (payload.empty()) payload.reserve(length);
    if (!Fill(payload, length, bytes)) return;
    head.clear();
    deliver(std::exchange(payload, {}));
  }
}

}  // namespace velkor
