#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ordered_map.h"

namespace velkor {

/// One bundle of a version list.
struct AssetBundleInfo {
  /// False if the tag is a digest and `bytes` do not have it. Any other tag accepts anything.
  bool Accepts(std::string_view bytes) const;
  bool IsStartUp() const { return level == 1; }

  int type = 0;      ///< Carried through unchanged.
  std::string name;  ///< Also its file's name in the bundle folder.
  std::string md5;   ///< The version tag, compared as text.
  float size = 0;    ///< Bytes.
  int level = 0;     ///< 1: loaded at start-up and kept for the whole run.
};

/// A version list: a line with the stamp, then "type,name,md5,size,level" for each bundle.
struct AssetList {
  using Table = OrderedMap<std::string, AssetBundleInfo>;

  static constexpr char kFileName[] = "assetslist.txt";
  /// A game of even ten thousand bundles stays far below these; past them a list is refused.
  static constexpr size_t kMaxLines = 100'000;
  /// Lines of 160 bytes, well over a long name with its tag, reach this only at the line cap.
  static constexpr size_t kMaxBytes = 16 << 20;

  /// Throws, naming the line, if anything is malformed or a name is unsafe as a file's, and if the
  /// text is longer than `kMaxBytes` or `kMaxLines`.
  static AssetList Parse(std::string_view text);

  /// The bundles of lines 1 onward. Throws as `Parse` does.
  static Table CreateAssetDictionary(const std::vector<std::string>& lines);

  /// The form of the local list, which has no silent limit.
  std::string ToText() const;

  /// The stamp as the player sees it.
  std::string Version() const;

  /// Whether this list names the same bundle with the same tag.
  bool Holds(const AssetBundleInfo& bundle) const;

  uint32_t stamp = 0;
  float silentLimit = 0;  ///< The most bytes that are downloaded without asking; server lists only.
  Table bundles;
};

}  // namespace velkor
