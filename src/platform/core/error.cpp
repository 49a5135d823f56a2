#include "platform/core/error.h"

#include <dlfcn.h>
#include <execinfo.h>

#include "platform/core/text.h"

namespace velkor {
namespace {

constexpr int kMaxFrames = 24;

}  // namespace

Error::Error(const std::string& message) : std::runtime_error(message), frames(kMaxFrames) {
  frames.resize(backtrace(frames.data(), kMaxFrames));
}

std::string Error::Trace() const {
  std::string trace;
  for (void* frame : frames) {
    Dl_info place{};
    if (dladdr(frame, &place) == 0 || !place.dli_sname) continue;
    const std::string function = Demangle(place.dli_sname);
    const bool isNoise = !function.starts_with("velkor::") || function.starts_with("velkor::Error");
    if (!isNoise) trace += function.substr(0, function.find('(')) + '\n';
  }
  return trace;
}

}  // namespace velkor
