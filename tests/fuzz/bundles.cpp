// Bundle files as the client loads them, and the templates, scenes, skeletons and other assets of
// data that they hold, each loaded and every template copied into the world.
//
// An input that is a zip (after `Expand`) is one bundle file. Any other is sections (see
// `Sections`): "--- bundle FILE [INDEX]" starts the bundle FILE, whose index names INDEX (FILE
// unless given); "--- PATH" adds a file to it; "--- COUNT PATH" adds COUNT files, with "{i}" and
// "{i+1}" in the path and the text standing for the number of each, from 0, and the next one.

#include <algorithm>
#include <charconv>
#include <map>

#include "frame/load/load_tools.h"
#include "platform/assets/archive.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/object_template.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/core/type_registry.h"
#include "platform/scene/scene_object.h"
#include "tests/fuzz/fuzz_support.h"

using namespace velkor;
using namespace velkor::fuzz;

namespace {

/// More files than this in one section are cut off: enough for the longest chains worth trying.
constexpr int kMostCopies = 50000;
/// The files of a bundle that are loaded, in the bundle's order, so that an input stays quick: the
/// client too loads what its scripts ask for, not every file.
constexpr size_t kMostLoaded = 256;

/// The asset classes that are read from data alone, without a device behind them.
constexpr std::string_view kDataAssets[] = {"ObjectTemplate", "SceneAsset", "SkeletonData",
                                            "SkeletonAtlas",  "TextAsset",  "AnimatorController",
                                            "BundleManifest"};

struct BundleFile {
  std::string file;
  std::string index;
  std::map<std::string, std::string> files;
};

std::vector<BundleFile> ReadBundles(const std::string& text) {
  if (text.starts_with("PK\x03\x04")) return {{"raw", "", {}}};
  std::vector<BundleFile> bundles;
  for (const Section& section : Sections(text)) {
    const std::vector<std::string> words = Split(section.head, ' ');
    if (words.size() >= 2 && words[0] == "bundle") {
      bundles.push_back({words[1], words.size() > 2 ? words[2] : words[1], {}});
      continue;
    }
    if (bundles.empty() || section.head.empty()) continue;
    int count = 0;
    const auto [end, error] =
        std::from_chars(words[0].data(), words[0].data() + words[0].size(), count);
    if (words.size() == 2 && error == std::errc() && end == words[0].data() + words[0].size()) {
      for (int number = 0; number < std::min(count, kMostCopies); ++number) {
        bundles.back().files[Numbered(words[1], number)] = Numbered(section.body, number);
      }
    } else {
      bundles.back().files[section.head] = section.body;
    }
  }
  return bundles;
}

uint64_t Little(std::string_view bytes, size_t at, size_t size) {
  uint64_t value = 0;
  for (size_t i = size; i-- > 0;)
    value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

/// Whether the central directory of the zip `bytes` claims an entry that unpacks, beyond its first
/// MiB, to more than 100 times what it takes: a bundle the loader is to refuse, as docs/limits.md
/// promises. Only a zip without a closing comment is read; any other gives false.
bool ClaimsTooMuch(std::string_view bytes) {
  constexpr size_t kEndSize = 22;
  constexpr size_t kEntrySize = 46;
  constexpr uint64_t kRatioFree = 1 << 20;
  constexpr uint64_t kRatio = 100;
  if (bytes.size() < kEndSize) return false;
  const size_t end = bytes.size() - kEndSize;
  if (Little(bytes, end, 4) != 0x06054b50) return false;
  uint64_t entries = Little(bytes, end + 10, 2);
  size_t at = Little(bytes, end + 16, 4);
  for (; entries > 0 && at + kEntrySize <= end && Little(bytes, at, 4) == 0x02014b50; --entries) {
    const uint64_t packed = Little(bytes, at + 20, 4);
    const uint64_t unpacked = Little(bytes, at + 24, 4);
    if (unpacked > kRatioFree && unpacked / kRatio > packed) return true;
    at += kEntrySize + Little(bytes, at + 28, 2) + Little(bytes, at + 30, 2) +
          Little(bytes, at + 32, 2);
  }
  return false;
}

void LoadEverything(AssetBundle& bundle) {
  std::vector<const TypeInfo*> types;
  for (const TypeInfo* type : World::Get<TypeRegistry>().All()) {
    if (std::ranges::count(kDataAssets, type->name) > 0) types.push_back(type);
  }
  std::vector<std::string> files = bundle.Files();
  files.resize(std::min(files.size(), kMostLoaded));
  for (const std::string& file : files) {
    for (const TypeInfo* type : types) {
      const Ref<Asset> asset = bundle.LoadAsset(file, *type);
      if (const Ref<ObjectTemplate> source = asset.As<ObjectTemplate>()) {
        Instantiate(source->Root());
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = Expand(Text(data, size));
  const FuzzWorld world;

  const std::vector<BundleFile> bundles = ReadBundles(text);
  for (const BundleFile& bundle : bundles) {
    if (!IsPlainFileName(bundle.file)) continue;  // The folder is the target's, not the input's.
    const std::string path = LoadTools::assetBundlePath() + '/' + bundle.file;
    try {
      WriteFile(path, bundle.index.empty() ? text : Archive::Pack(bundle.index, bundle.files));
    } catch (const Error&) {
      // Names that a zip cannot hold: the packer refuses them too.
    }
  }
  for (const BundleFile& bundle : bundles) {
    if (const Ref<AssetBundle> loaded = LoadTools::Load(bundle.file)) {
      Expect(loaded->Name() == ToLower(bundle.file), "a bundle is only the one its file names");
      Expect(!(bundle.index.empty() && ClaimsTooMuch(text)), "a bomb is refused");
      LoadEverything(*loaded);
    }
  }
  World::Current().Step(0.02);
  return 0;
}
