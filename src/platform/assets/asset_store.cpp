/*
 * Owns the bundles and loose assets, and moves what is given up into one holding list, so that
 * pointers to it stay good until the frame ends. Unloading a bundle without its assets sets them
 * aside under its name and fingerprint, and adding the same file again hands them back.
 */
#include "platform/assets/asset_store.h"

#include <algorithm>

#include "platform/assets/archive.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace velkor {
namespace {

void RunAll(std::vector<std::function<void()>>& jobs) {
  // The list is emptied before the first job runs, so a job may queue another: that one goes into
  // the fresh list and waits until the phase comes round again.
  for (const auto& job : std::exchange(jobs, {})) {
    Guarded(job);
  }
}

}  // namespace

Ref<AssetBundle> AssetStore::AddBundle(std::unique_ptr<Archive> archive) {
  if (const Ref<AssetBundle> loaded = FindLoaded(archive->Name())) return loaded;
  AssetBundle& bundle = *bundles.emplace_back(new AssetBundle(std::move(archive)));

  // One name can have several sets of orphans, from files with different fingerprints; only the
  // set that matches this file is taken up.
  const auto [first, last] = orphans.equal_range(bundle.name);
  const auto own = std::find_if(first, last, [&](const auto& entry) {
    return entry.second.fingerprint == bundle.archive->Fingerprint();
  });
  if (own != last) bundle.assets = std::move(orphans.extract(own).mapped().assets);
  return bundle;
}

Ref<AssetBundle> AssetStore::FindLoaded(const std::string& name) const {
  const auto found = std::ranges::find(bundles, ToLower(name), &AssetBundle::name);
  return found == bundles.end() ? nullptr : found->get();
}

Ref<AssetBundle> AssetStore::FindBundle(const std::string& name) const {
  return ToLower(name) == BuiltinResources::kBundleName ? BuiltinResources::Bundle()
                                                        : FindLoaded(name);
}

std::vector<Ref<AssetBundle>> AssetStore::Bundles() const {
  std::vector<Ref<AssetBundle>> all;
  for (const auto& bundle : bundles) {
    all.push_back(*bundle);
  }
  return all;
}

void AssetStore::Unload(AssetBundle& bundle, bool withAssets) {
  const auto place = std::ranges::find(bundles, &bundle, &std::unique_ptr<AssetBundle>::get);
  // A bundle unloaded earlier in the frame still exists but is no longer listed, so a second call
  // does nothing.
  if (place == bundles.end()) return;

  if (withAssets) {
    Retire(bundle.assets);
  } else if (!bundle.assets.empty()) {
    orphans.emplace(bundle.name, Orphans{bundle.archive->Fingerprint(), std::move(bundle.assets)});
  }
  bundle.Expire();
  retired.push_back(std::move(*place));
  bundles.erase(place);
}

void AssetStore::UnloadAll(bool withAssets) {
  // Walks a copy of the list, since Unload erases from the real one.
  for (const Ref<AssetBundle> bundle : Bundles()) {
    if (bundle->name != BuiltinResources::kBundleName) Unload(*bundle, withAssets);
  }
}

void AssetStore::Keep(std::unique_ptr<Asset> asset) {
  kept.push_back(std::move(asset));
}

void AssetStore::Release(Asset& asset) {
  const auto place = std::ranges::find(kept, &asset, &std::unique_ptr<Asset>::get);
  if (place == kept.end()) return;
  retired.push_back(std::move(*place));
  kept.erase(place);
}

void AssetStore::OnPhase(Phase phase) {
  if (phase == Phase::Input) RunAll(nextFrameJobs);
  if (phase != Phase::FrameEnd) return;
  // The jobs come before the clearing, so what they unload goes in this same frame.
  RunAll(frameEndJobs);
  retired.clear();
}

void AssetStore::Retire(AssetBundle::LoadedAssets& assets) {
  for (auto& [key, entry] : assets) {
    entry.asset->Retire();
    retired.push_back(std::move(entry.asset));
  }
  assets.clear();
}

}  // namespace velkor
