#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/file.h"
#include "platform/scene/world.h"

// What the fuzz targets share. Each target is a libFuzzer program: `LLVMFuzzerTestOneInput` gets
// one input and must return 0; a crash, a sanitizer report or an `Expect` that fails is a finding.

namespace velkor::fuzz {

/// A fresh world for one input, with the client's types and empty data and streaming folders.
class FuzzWorld {
 public:
  FuzzWorld();

  std::string Folder(const std::string& name) const { return folder.Path() + '/' + name; }

  TemporaryFolder folder;
  World world;
};

/// Aborts with `what` unless `condition` holds: a property of valid input that a reader broke.
void Expect(bool condition, std::string_view what);

/// The bytes as text.
inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// The bytes inflated if they are gzip, else as they are, so that a corpus file can be small where
/// the input is large. At most `kMaxExpanded` bytes come out.
inline constexpr size_t kMaxExpanded = 64 * 1024 * 1024;
std::string Expand(std::string_view bytes);

/// A text cut into sections, each begun by a line "--- HEAD"; what comes before the first is the
/// section with the empty head. The bodies keep their line ends, but for the one before a head.
struct Section {
  std::string head;
  std::string body;
};
std::vector<Section> Sections(std::string_view text);

/// `text` with "{i}" standing for `number` and "{i+1}" for the next one.
std::string Numbered(std::string_view text, int number);

/// A text in which a section "--- COUNT" (see `Sections`) stands for COUNT copies of its body, each
/// with a line end and `Numbered` from 0, so that a long list can be a short file. Other sections
/// stay as they are. At most `kMaxExpanded` bytes come out.
std::string Unfold(std::string_view text);

/// The pieces in which a stream of `bytes` arrives: their sizes follow from `seed`.
std::vector<std::string_view> Pieces(std::string_view bytes, uint64_t seed);

/// A file of the sample game, by its path below sample/.
std::string SampleFile(const std::string& path);

}  // namespace velkor::fuzz
