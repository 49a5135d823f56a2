#include "platform/core/error.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <unordered_map>

#include "platform/core/text.h"

namespace velkor {
namespace {

constexpr int kMaxFrames = 24;

/// Empty for a function that says nothing about the failure.
std::string TraceLine(void* frame) {
  Dl_info place{};
  if (dladdr(frame, &place) == 0 || !place.dli_sname) return "";
  const std::string function = Demangle(place.dli_sname);
  const bool isNoise = !function.starts_with("velkor::") || function.starts_with("velkor::Error");
  return isNoise ? "" : function.substr(0, function.find('(')) + '\n';
}

}  // namespace

Error::Error(const std::string& message) : std::runtime_error(message), frames(kMaxFrames) {
  frames.resize(backtrace(frames.data(), kMaxFrames));
}

std::string Error::Trace() const {
  // dladdr reads through the whole symbol table, too slow for a failure that comes every frame. An
  // address's line never changes, so each thread keeps those that it has found.
  thread_local std::unordered_map<void*, std::string> lines;

  std::string trace;
  for (void* frame : frames) {
    const auto [line, isNew] = lines.try_emplace(frame);
    if (isNew) line->second = TraceLine(frame);
    trace += line->second;
  }
  return trace;
}

}  // namespace velkor
