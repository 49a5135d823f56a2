#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "frame/load/load_tools.h"
#include "platform/assets/bundle_manifest.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/world.h"

namespace velkor {

/// Assets under "module$name", each with the bundle it was looked for in. An entry may be empty.
template <class T>
class AssetCache {
 public:
  std::optional<Ref<T>> Find(const std::string& module, const std::string& name) const {
    const auto found = entries.find(Key(module, name));
    return found == entries.end() ? std::nullopt : std::optional(found->second.asset);
  }

  Ref<T> Add(const std::string& module, const std::string& name, std::string bundle, Ref<T> asset) {
    entries[Key(module, name)] = {std::move(bundle), asset};
    return asset;
  }

  void DropBundle(const std::string& bundle) {
    std::erase_if(entries, [&](const auto& entry) { return entry.second.bundle == bundle; });
  }

  void Clear() { entries.clear(); }

 private:
  struct Entry {
    std::string bundle;
    Ref<T> asset;
  };

  static std::string Key(const std::string& module, const std::string& name) {
    return module + '$' + name;
  }

  std::unordered_map<std::string, Entry> entries;
};

class Sprite;

/// What the source files of `LoadTools` share.
struct LoadToolsState {
  static LoadToolsState& Get() { return World::Get<LoadToolsState>(); }

  std::map<std::string, Ref<AssetBundle>> bundles;  ///< See `LoadTools::Bundles`.
  Ref<BundleManifest> manifest;
  /// For each bundle of the manifest, the rest of its name there: "_" and its hash.
  std::unordered_map<std::string, std::string> hashSuffixes;
  std::set<std::string> keptForRun;

  AssetCache<SceneObject> prefabs;
  AssetCache<Sprite> sprites;

  /// In the order of first loading; empty once a bundle's time has run out.
  OrderedMap<std::string, std::optional<float>> loadTimes;
  float keepTime = 0;
  float waitTime = 1;
  float lastRemovalTime = 0;
};

}  // namespace velkor
