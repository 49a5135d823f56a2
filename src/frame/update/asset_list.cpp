/*
 * Turns the text of a version list into an `AssetList` and back, refusing malformed input. `Parse`
 * bounds the text, reads the stamp and the limit from the first line, and leaves the other lines
 * to `CreateAssetDictionary`, which has `ParseBundle` check each one that is not blank. Problems
 * in a line go through `Fail`, which takes an index from 0 and reports a line number from 1.
 */
#include "frame/update/asset_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/error.h"
#include "platform/core/file.h"
#include "platform/core/text.h"

namespace velkor {
namespace {

constexpr size_t kFieldCount = 5;
constexpr size_t kDigestLength = 32;
constexpr uint32_t kVersionModulus = 100000;

[[noreturn]] void Fail(size_t lineIndex, std::string_view problem) {
  throw Error("{}, line {}: {}", AssetList::kFileName, lineIndex + 1, problem);
}

void CheckLineCount(size_t count) {
  if (count > AssetList::kMaxLines) {
    Fail(AssetList::kMaxLines, fmt::format("a list has at most {} lines", AssetList::kMaxLines));
  }
}

std::optional<float> ParseByteCount(std::string_view text) {
  const std::optional<float> count = ParseFloat(text);
  // Sizes are added up and compared later, so NaN, infinity and negative numbers count as
  // unreadable.
  return count && std::isfinite(*count) && *count >= 0 ? count : std::nullopt;
}

AssetBundleInfo ParseBundle(std::string_view line, size_t lineIndex) {
  const std::vector<std::string> fields = Split(line, ',');
  // Guards the reads of `fields[0]` to `fields[4]`; further fields are ignored.
  if (fields.size() < kFieldCount) Fail(lineIndex, "expected five fields");

  const std::string& name = fields[1];
  const std::string lowerName = ToLower(name);
  // The name becomes a file in the bundle folder. Comparing in lower case also refuses
  // "AssetsList.txt", which could replace the local list where file names ignore case.
  if (!IsPlainFileName(name) || lowerName == AssetList::kFileName ||
      lowerName.ends_with(kWritingSuffix)) {
    Fail(lineIndex, fmt::format("{:?} is not allowed as a bundle's name", name));
  }
  const auto type = ParseInt(fields[0]);
  const auto size = ParseByteCount(fields[3]);
  const auto level = ParseInt(fields[4]);
  if (!type || !size || !level) Fail(lineIndex, "expected numbers for type, size and level");
  return {.type = *type, .name = name, .md5 = fields[2], .size = *size, .level = *level};
}

}  // namespace

bool AssetBundleInfo::Accepts(std::string_view bytes) const {
  // Lower case lets a digest written in capitals match as well.
  const std::string tag = ToLower(md5);
  const bool isDigest =
      tag.size() == kDigestLength && tag.find_first_not_of("0123456789abcdef") == std::string::npos;
  return !isDigest || tag == Md5Hex(bytes);
}

AssetList AssetList::Parse(std::string_view text) {
  // Checked before the text is cut, since millions of lines would take far more memory as pieces.
  if (text.size() > kMaxBytes) {
    throw Error("{}: {} bytes, more than the {} that a list may have", kFileName, text.size(),
                kMaxBytes);
  }
  // There is one line more than there are line feeds: "7\na" has 2. A final line feed adds an
  // empty line that counts too.
  CheckLineCount(std::ranges::count(text, '\n') + 1);
  const std::vector<std::string> lines = Split(WithoutByteOrderMark(text), '\n');
  const std::vector<std::string> head = Split(lines[0], ',');

  const auto stamp = ParseInt64(head[0]);
  // Parsed in 64 bits so that -1 or 4294967296 is refused here instead of wrapping into a valid
  // stamp.
  if (!stamp || !std::in_range<uint32_t>(*stamp)) Fail(0, "expected a version stamp");
  // The text that `ToText` writes has no second field, so its limit is 0.
  const auto limit = head.size() > 1 ? ParseByteCount(head[1]) : 0.0f;
  if (!limit) Fail(0, "expected a number of bytes after the stamp");
  return {static_cast<uint32_t>(*stamp), *limit, CreateAssetDictionary(lines)};
}

AssetList::Table AssetList::CreateAssetDictionary(const std::vector<std::string>& lines) {
  // Repeated here because this method can also be called without `Parse`.
  CheckLineCount(lines.size());
  Table table;
  for (size_t index = 1; index < lines.size(); ++index) {
    // Skipped lines still advance the index, so the reported line numbers match the text.
    if (Trim(lines[index]).empty()) continue;
    const AssetBundleInfo bundle = ParseBundle(lines[index], index);
    if (!table.emplace(bundle.name, bundle).second) Fail(index, "this bundle is listed twice");
  }
  return table;
}

std::string AssetList::ToText() const {
  std::string text = std::to_string(stamp);
  for (const auto& [name, bundle] : bundles) {
    text += fmt::format("\n{},{},{},{},{}", bundle.type, name, bundle.md5,
                        FormatNumber(bundle.size), bundle.level);
  }
  return text;
}

std::string AssetList::Version() const {
  // Keeps the last five digits, without leading zeros: 1234567 gives "34567" and 1200007 gives
  // "7".
  return std::to_string(stamp % kVersionModulus);
}

bool AssetList::Holds(const AssetBundleInfo& bundle) const {
  const auto found = bundles.find(bundle.name);
  // Tags are compared exactly, so one that differs only in upper and lower case counts as another
  // version.
  return found != bundles.end() && found->second.md5 == bundle.md5;
}

}  // namespace velkor
