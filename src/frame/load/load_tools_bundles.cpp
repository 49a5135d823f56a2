/*
 * Loads, registers and unloads bundles, and keeps the records that go with them in LoadToolsState.
 * Init must come first: it reads the manifest, from which later calls learn which bundles exist
 * and what they depend on. Registered bundles sit in Bundles() under lower-case short names, and
 * most lookups lower the name they are given. They leave through Update, ClearAssetBundle or
 * UnLoadAssetsBundle, or all together through Init.
 */
#include <algorithm>

#include "frame/boot/app_boot.h"
#include "frame/load/load_tools.h"
#include "frame/load/load_tools_state.h"
#include "platform/core/error.h"
#include "platform/core/file.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace velkor {
namespace {

// Cuts the name at its last underscore: "ui_common_3fa9" becomes "ui_common". A name without one
// is kept whole, because substr then runs to the end.
std::string BundleShortName(const std::string& manifestName) {
  return manifestName.substr(0, manifestName.rfind('_'));
}

Ref<AssetBundle> FindRegistered(const std::string& name) {
  const auto found = LoadTools::Bundles().find(name);
  return found == LoadTools::Bundles().end() ? nullptr : found->second;
}

/// False if no such bundle was registered.
bool Unload(const std::string& name, bool withAssets) {
  // The reference is taken before the entry is erased, so the bundle can still be reached for its
  // own Unload.
  const Ref<AssetBundle> bundle = FindRegistered(name);
  LoadTools::Bundles().erase(name);
  if (!bundle) return false;
  bundle->Unload(withAssets);
  return true;
}

}  // namespace

void LoadTools::Init() {
  LoadToolsState& state = LoadToolsState::Get();
  Bundles().clear();
  state.hashSuffixes.clear();
  state.keptForRun.clear();
  state.prefabs.Clear();
  state.sprites.Clear();
  state.loadTimes.clear();
  // The manifest must be empty before Load runs below: with a manifest set, Load turns down each
  // name not in hashSuffixes, which was just cleared, and so would refuse the manifest's own
  // bundle.
  state.manifest = nullptr;
  AssetBundle::UnloadAll(true);
  Log::Info(" -->> AssetBundle.UnloadAllAssetBundles <<-- ");

  if (const Ref<AssetBundle> bundle = Load(BundleManifest::kBundleFile)) {
    state.manifest = bundle->Load<BundleManifest>(BundleManifest::kAssetName);
  }
  if (!state.manifest) {
    throw Error("the manifest \"{}\" of the bundle {}/{} cannot be loaded",
                BundleManifest::kAssetName, assetBundlePath(), BundleManifest::kBundleFile);
  }
  for (const std::string& name : state.manifest->AllBundles()) {
    const std::string shortName = BundleShortName(name);
    // The suffix keeps its underscore, so "ui_common" maps to "_3fa9" and joining the two restores
    // the manifest's name.
    state.hashSuffixes[shortName] = name.substr(shortName.size());
  }
}

Ref<AssetBundle> LoadTools::Load(const std::string& name) {
  const LoadToolsState& state = LoadToolsState::Get();
  if (!IsPlainFileName(name)) return nullptr;
  // Once the manifest is read, only names it lists are loaded. The name is compared as given, so
  // callers lower it first.
  if (state.manifest && !state.hashSuffixes.contains(name)) return nullptr;
  if (const Ref<AssetBundle> registered = FindRegistered(name)) return registered;

  const float start = Time::Real();
  const Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(assetBundlePath() + '/' + name);
  if (bundle) AddAssetBundle(*bundle);
  Log::Info("!!!!! AssetBundle.LoadFromFile FrameCount={}, Name={}, Time={}", Time::FrameCount(),
            name, FormatFixed(Time::Real() - start, 4));
  return bundle;
}

Ref<AssetBundle> LoadTools::LoadAssetBundle(const std::string& name) {
  if (!CheckAssetBundleLoaded(name)) Load(ToLower(name));
  // Dependencies are gone through even when the bundle itself was already loaded, since one of
  // them may have been unloaded since. Those still registered return at once from Load.
  for (const std::string& dependency : GetAssetBundleDependencies(name, kDirectDependencies)) {
    Load(dependency);
  }
  return GetAssetBundle(name);
}

Ref<AssetBundle> LoadTools::GetAssetBundle(const std::string& name) {
  return FindRegistered(ToLower(name));
}

bool LoadTools::CheckAssetBundleLoaded(const std::string& name) {
  return static_cast<bool>(GetAssetBundle(name));
}

std::vector<std::string> LoadTools::GetAssetBundleDependencies(const std::string& name,
                                                               int dependencies) {
  const LoadToolsState& state = LoadToolsState::Get();
  const auto known = state.hashSuffixes.find(ToLower(name));
  // An unknown bundle, or a call before the manifest is read, gives an empty list.
  if (!state.manifest || known == state.hashSuffixes.end()) return {};

  const std::string manifestName = known->first + known->second;
  std::vector<std::string> names = dependencies == kAllDependencies
                                       ? state.manifest->AllDependencies(manifestName)
                                       : state.manifest->DirectDependencies(manifestName);
  // The manifest answers in full names, while files and Bundles() go by short ones.
  std::ranges::transform(names, names.begin(), BundleShortName);
  return names;
}

void LoadTools::AddAssetBundle(AssetBundle& bundle) {
  // Registering a bundle again restarts its keep time.
  LoadToolsState::Get().loadTimes[bundle.Name()] = Time::Now();
  Bundles()[bundle.Name()] = bundle;
}

void LoadTools::AddEverAssetBundle(Ref<AssetBundle> bundle) {
  if (!bundle) return;
  // The mark lasts until the next Init, and a later AddAssetBundle under the same name does not
  // lift it.
  LoadToolsState::Get().keptForRun.insert(bundle->Name());
  Bundles()[bundle->Name()] = bundle;
}

void LoadTools::SetAssetBundleKeepTime(float keepTime, float waitTime) {
  LoadToolsState::Get().keepTime = keepTime;
  LoadToolsState::Get().waitTime = waitTime;
}

void LoadTools::Update() {
  LoadToolsState& state = LoadToolsState::Get();
  const float now = Time::Now();
  // Measured from the last removal: with a wait of 5, a removal at 100 blocks the next until 105.
  if (state.keepTime == 0 || now - state.lastRemovalTime < state.waitTime) return;

  for (const auto& [name, loadTime] : state.loadTimes) {
    // With a keep time of 60, a bundle loaded at 100 stays through 160 and may go after that.
    if (!loadTime || now - *loadTime <= state.keepTime || state.keptForRun.contains(name)) continue;
    // The time is emptied, not erased, so the entry that `name` refers to stays valid for the
    // lines below. If the bundle was already gone, as after ClearAssetBundle, no removal is
    // recorded and the next frame can try another.
    state.loadTimes[name].reset();
    if (Unload(name, false)) {
      state.lastRemovalTime = now;
      Log::Info(" ******* Bundle.Remove {}", name);
    }
    return;
  }
}

void LoadTools::ClearAssetBundle() {
  // The names are gathered first because Unload erases from the map that this loop walks.
  std::vector<std::string> names;
  for (const auto& [name, bundle] : Bundles()) {
    if (!LoadToolsState::Get().keptForRun.contains(name)) names.push_back(name);
  }
  Log::Info(" ******* ClearAssetBundle count={}", names.size());
  for (const std::string& name : names) {
    Unload(name, false);
  }
}

void LoadTools::UnLoadAssetsBundle(const std::string& assetName) {
  const std::string name = ToLower(assetName);
  if (!Unload(name, true)) return;
  // Unloading with assets destroys them, so the cached templates and sprites of this bundle must
  // go too, or later calls would be handed dead ones.
  LoadToolsState::Get().prefabs.DropBundle(name);
  LoadToolsState::Get().sprites.DropBundle(name);
}

// The bundles stay loaded; the next request for a template or sprite takes it from its bundle
// again.
void LoadTools::ClearSceneCache() {
  Log::Info(" ******* ClearSceneCache ");
  LoadToolsState::Get().prefabs.Clear();
  LoadToolsState::Get().sprites.Clear();
}

void LoadTools::LoadAssetBundleAsync(const std::string& name, std::function<void()> action,
                                     int dependencies) {
  AppBoot::instance->LoadAssetBundle(name, std::move(action), dependencies);
}

void LoadTools::ClearLoadQueue() {
  AppBoot::instance->LoadClear();
}

}  // namespace velkor
