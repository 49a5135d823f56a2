#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/assets/asset_bundle.h"
#include "platform/scene/world.h"

namespace velkor {

/// Owns the loaded bundles and the assets that have no other owner, and completes loads that take
/// frames. The game uses it through `AssetBundle`, `Scenes` and `KeepAsset`.
class AssetStore : public FrameService {
 public:
  Ref<AssetBundle> AddBundle(std::unique_ptr<Archive> archive);
  /// Both take a name in any letter case; `FindBundle` loads the built-in bundle if need be.
  Ref<AssetBundle> FindLoaded(const std::string& name) const;
  Ref<AssetBundle> FindBundle(const std::string& name) const;
  std::vector<Ref<AssetBundle>> Bundles() const;
  void Unload(AssetBundle& bundle, bool withAssets);
  void UnloadAll(bool withAssets);

  void Keep(std::unique_ptr<Asset> asset);
  void Release(Asset& asset);

  /// At the start of the next frame.
  void RunNextFrame(std::function<void()> job) { nextFrameJobs.push_back(std::move(job)); }
  /// After this frame's destruction, when no callback is running.
  void RunAtFrameEnd(std::function<void()> job) { frameEndJobs.push_back(std::move(job)); }

  /// Where the asset that is loading collects the names of the bundles it draws on.
  std::set<std::string>* needsOfCurrentLoad = nullptr;
  /// How many assets are loading, each within the load of the one before.
  int nestedLoads = 0;

 private:
  /// The assets that outlived their bundle.
  struct Orphans {
    uint64_t fingerprint;
    AssetBundle::LoadedAssets assets;
  };

  void OnPhase(Phase phase) override;
  void Retire(AssetBundle::LoadedAssets& assets);

  std::vector<std::unique_ptr<AssetBundle>> bundles;
  std::multimap<std::string, Orphans> orphans;
  std::vector<std::unique_ptr<Asset>> kept;
  std::vector<std::unique_ptr<Object>> retired;  ///< A caller may still be using them this frame.
  std::vector<std::function<void()>> nextFrameJobs;
  std::vector<std::function<void()>> frameEndJobs;
};

}  // namespace velkor
