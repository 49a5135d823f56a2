/*
 * Gives the fuzz targets a world to run in, a check that ends the process, and helpers that turn a
 * small input into a large or structured one. Raw bytes go through Expand first; Sections then
 * splits text at its marker lines, or Pieces cuts a stream into chunks. Both Expand and Unfold
 * stop growing their output by kMaxExpanded, so a tiny input cannot ask for endless memory.
 */
#include "tests/fuzz/fuzz_support.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/client_types.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/type_registry.h"
#include "platform/scene/device.h"

namespace velkor::fuzz {

FuzzWorld::FuzzWorld() {
  // VELKOR_FUZZ_LOG=1 prints the log, to see what a reader made of an input.
  static const std::optional<LogHook> print =
      std::getenv("VELKOR_FUZZ_LOG") ? std::make_optional<LogHook>(Log::Print) : std::nullopt;
  // Folders and types belong to the current world, so they are set again for each FuzzWorld,
  // unlike the static log hook above.
  World::Get<Device>().dataFolder = Folder("data");
  World::Get<Device>().streamingFolder = Folder("streaming");
  RegisterClientTypes(World::Get<TypeRegistry>());
}

// Aborts rather than throwing, so a target's own catch of Error cannot swallow a broken promise.
void Expect(bool condition, std::string_view what) {
  if (condition) return;
  std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

std::string Expand(std::string_view bytes) {
  if (!bytes.starts_with("\x1f\x8b")) return std::string(bytes);
  z_stream stream{};
  // Adding 16 to the window bits makes zlib expect a gzip header. Damaged or truncated data ends
  // the loop with an error code, and whatever was unpacked until then is still returned.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return {};
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  int result = Z_OK;
  while (result == Z_OK && out.size() < kMaxExpanded) {
    const size_t done = out.size();
    out.resize(std::min(kMaxExpanded, done + 1024 * 1024));
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + done);
    stream.avail_out = static_cast<uInt>(out.size() - done);
    result = inflate(&stream, Z_NO_FLUSH);
    // Drops the unfilled tail, so that size() counts real bytes for the next round.
    out.resize(out.size() - stream.avail_out);
  }
  inflateEnd(&stream);
  return out;
}

std::vector<Section> Sections(std::string_view text) {
  // The first section has an empty head and holds any text before the first marker. "a\n---
  // b\nc\n" gives {"", "a"} and {"b", "c\n"}: the newline before a marker is dropped, the last one
  // stays.
  std::vector<Section> sections(1);
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line =
        text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
    text.remove_prefix(line.size());
    if (line.starts_with("--- ")) {
      std::string& before = sections.back().body;
      if (before.ends_with('\n')) before.pop_back();
      std::string_view head = line.substr(4);
      if (head.ends_with('\n')) head.remove_suffix(1);
      sections.push_back({std::string(head), {}});
    } else {
      sections.back().body += line;
    }
  }
  return sections;
}

std::string Numbered(std::string_view text, int number) {
  const std::string next = ReplaceAll(text, "{i+1}", std::to_string(number + 1));
  return ReplaceAll(next, "{i}", std::to_string(number));
}

std::string Unfold(std::string_view text) {
  if (text.find("--- ") == std::string_view::npos) return std::string(text);
  std::string out;
  bool isFirst = true;
  for (const Section& section : Sections(text)) {
    const std::optional<int> count = ParseInt(section.head);
    if (!count) {
      if (!isFirst) out += "--- " + section.head + '\n';
      out += section.body;
    }
    const bool isNumbered = section.body.find("{i") != std::string::npos;
    // For "--- 2\nx{i}" this appends "x0\nx1\n"; a count of zero or less appends nothing.
    for (int number = 0; count && number < *count && out.size() < kMaxExpanded; ++number) {
      out += isNumbered ? Numbered(section.body, number) : section.body;
      out += '\n';
    }
    isFirst = false;
  }
  return out;
}

std::vector<std::string_view> Pieces(std::string_view bytes, uint64_t seed) {
  std::vector<std::string_view> pieces;
  while (!bytes.empty()) {
    // Sizes of 1 to 64 bytes, or all that is left when the seed runs out.
    const size_t size = seed == 0 ? bytes.size() : 1 + seed % 64;
    seed /= 64;
    pieces.push_back(bytes.substr(0, size));
    // substr may have cut the last piece short, so its real size is removed, not the drawn one.
    bytes.remove_prefix(pieces.back().size());
  }
  return pieces;
}

std::string SampleFile(const std::string& path) {
  const auto text = ReadFile(VELKOR_SOURCE_DIR "/sample/" + path);
  Expect(text.has_value(), path);
  return *text;
}

}  // namespace velkor::fuzz
