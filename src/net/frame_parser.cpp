#include "net/frame_parser.h"

#include "net/wire.h"

namespace velkor {

void FrameParser::Feed(std::string_view bytes,
                       const std::function<void(std::string_view)>& deliver) {
  waiting += bytes;
  std::string_view rest = waiting;
  while (rest.size() >= kLengthSize) {
    const size_t length = ReadLength(rest);
    if (rest.size() < kLengthSize + length) break;
    deliver(rest.substr(kLengthSize, length));
    rest.remove_prefix(kLengthSize + length);
  }
  waiting.erase(0, waiting.size() - rest.size());
}

}  // namespace velkor
