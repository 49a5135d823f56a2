/*
 * Opens bundle files, finds assets in them by name and type, and loads each at its first request.
 * Require keeps one entry per file and type and calls Read for a new one. An asset's Load may lead
 * to Require again, so the AssetStore carries the depth and the set of needed bundles from load to
 * load. Require and Read throw, while LoadFromFile and LoadAsset log a failure and return null.
 */
#include "platform/assets/asset_bundle.h"

#include <algorithm>
#include <future>

#include "platform/assets/archive.h"
#include "platform/assets/asset_source.h"
#include "platform/assets/asset_store.h"
#include "platform/core/error.h"
#include "platform/core/file.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/device.h"

namespace velkor {
namespace {

/// An asset loads what it is built from within its own load, as templates, scenes and skeletons
/// do, so a chain of them recurses; honest content nests under ten levels.
constexpr int kMaxNestedLoads = 64;

std::string WithoutFolder(const std::string& path) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
  return path.substr(path.rfind('/') + 1);
}

std::string WithoutExtension(const std::string& path) {
  // A dot counts only after the last slash: "ui/icon.big.png" gives "ui/icon.big", and
  // "v1.2/readme" stays whole.
  const size_t dot = path.find_last_of("./");
  return dot != std::string::npos && path[dot] == '.' ? path.substr(0, dot) : path;
}

/// A bundle is known by its file's name, so an index that names another would let it pose as that.
std::unique_ptr<Archive> OpenArchive(const std::string& path) {
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) throw Error("the file cannot be read");
  auto archive = std::make_unique<Archive>(std::move(*bytes));
  if (archive->Name() != ToLower(WithoutFolder(path))) {
    throw Error("its index names the bundle {}", QuoteJson(archive->Name()));
  }
  return archive;
}

template <class Open>
Ref<AssetBundle> AddBundle(const std::string& path, Open open) {
  try {
    // Calling open() inside the try also catches what a future rethrows from its thread.
    return World::Get<AssetStore>().AddBundle(open());
  } catch (const std::exception& problem) {
    Log::Error("the bundle {} cannot be loaded: {}", path, problem.what());
    return nullptr;
  }
}

}  // namespace

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
  return AddBundle(path, [&] { return OpenArchive(path); });
}

std::shared_ptr<Pending<AssetBundle>> AssetBundle::LoadFromFileAsync(const std::string& path) {
  auto pending = std::make_shared<Pending<AssetBundle>>();
  // A future cannot be copied, as the capture below requires, so it is shared. Its get() waits if
  // the thread is still reading.
  auto reading = std::make_shared<std::future<std::unique_ptr<Archive>>>(
      std::async(std::launch::async, OpenArchive, path));
  World::Get<AssetStore>().RunNextFrame([=] {
    pending->result = AddBundle(path, [&] { return reading->get(); });
    pending->isDone = true;
  });
  return pending;
}

void AssetBundle::UnloadAll(bool withAssets) {
  World::Get<AssetStore>().UnloadAll(withAssets);
}

AssetBundle::AssetBundle(std::unique_ptr<Archive> source)
    : name(source->Name()), archive(std::move(source)) {
  for (const std::string& file : archive->Files()) {
    const std::string path = ToLower(file);
    const std::string stem = WithoutExtension(path);
    // "UI/Hero.png" is found as ui/hero.png, ui/hero, hero.png and hero. The set drops repeats, as
    // for a file outside any folder. The pointers lead into the archive's own list, which keeps
    // the file's original case for reading.
    for (const std::string& key : std::set{path, stem, WithoutFolder(path), WithoutFolder(stem)}) {
      filesByName[key].push_back(&file);
    }
  }
}

AssetBundle::~AssetBundle() = default;

const std::vector<std::string>& AssetBundle::Files() const {
  return archive->Files();
}

std::string AssetBundle::ReadFile(const std::string& file) const {
  return archive->Read(file);
}

Ref<Asset> AssetBundle::LoadAsset(const std::string& assetName, const TypeInfo& type) {
  try {
    return Contains(assetName, type) ? &Require(assetName, type) : nullptr;
  } catch (const std::exception& problem) {
    Log::Error("{}", problem.what());
    return nullptr;
  }
}

std::shared_ptr<Pending<Asset>> AssetBundle::LoadAssetAsync(const std::string& assetName,
                                                            const TypeInfo& type) {
  auto pending = std::make_shared<Pending<Asset>>();
  // The Ref goes empty if the bundle is unloaded in the meantime; the request then ends as done,
  // without a result.
  World::Get<AssetStore>().RunNextFrame([=, &type, bundle = Ref<AssetBundle>(this)] {
    if (bundle) pending->result = bundle->LoadAsset(assetName, type);
    pending->isDone = true;
  });
  return pending;
}

Asset& AssetBundle::Require(const std::string& assetName, const TypeInfo& type) {
  const std::string* file = FindFile(assetName, type);
  if (!file) throw Error("the bundle \"{}\" has no {} \"{}\"", name, type.name, assetName);

  // The entry is made before its asset, so a request for the same asset during its own load finds
  // it empty and throws below. Nested loads add entries while this reference is held, so the
  // container must keep references valid.
  const auto [place, isNew] = assets.try_emplace({*file, &type});
  Loaded& entry = place->second;
  if (isNew) Read(place->first, entry);
  if (!entry.asset) throw Error("{}/{} is built from itself", name, *file);

  // Runs for assets already loaded too, since the outer load still needs their bundles: if an
  // asset in b needs c, the outer one gets both.
  if (std::set<std::string>* needs = World::Get<AssetStore>().needsOfCurrentLoad) {
    needs->insert(name);
    needs->insert(entry.needs.begin(), entry.needs.end());
  }
  return *entry.asset;
}

bool AssetBundle::Contains(const std::string& assetName, const TypeInfo& type) const {
  return FindFile(assetName, type) != nullptr;
}

std::set<std::string> AssetBundle::Dependencies() const {
  std::set<std::string> all;
  // Covers just the assets loaded so far.
  for (const auto& [key, entry] : assets) {
    all.insert(entry.needs.begin(), entry.needs.end());
  }
  all.erase(name);
  all.erase(BuiltinResources::kBundleName);
  return all;
}

void AssetBundle::Unload(bool withAssets) {
  World::Get<AssetStore>().Unload(*this, withAssets);
}

const std::string* AssetBundle::FindFile(const std::string& assetName, const TypeInfo& type) const {
  const auto candidates = filesByName.find(ToLower(assetName));
  if (candidates == filesByName.end()) return nullptr;
  const auto found = std::ranges::find_if(
      candidates->second, [&](const std::string* file) { return Holds(*file, type); });
  return found == candidates->second.end() ? nullptr : *found;
}

bool AssetBundle::Holds(const std::string& file, const TypeInfo& type) const {
  const std::string extension = ToLower(file.substr(WithoutExtension(file).size()));
  if (std::ranges::count(type.fileExtensions, extension) == 0) return false;
  // An ".asset" file must be parsed to learn its class, unless an entry shows that it matched
  // before.
  if (extension != ".asset" || assets.contains({file, &type})) return true;
  return Json::Parse(ReadFile(file), name + '/' + file)["type"].AsText() == type.name;
}

void AssetBundle::Read(const Key& key, Loaded& entry) {
  const AssetSource source(*this, key.first);
  AssetStore& store = World::Get<AssetStore>();
  std::set<std::string>* outerNeeds = std::exchange(store.needsOfCurrentLoad, &entry.needs);
  const auto leave = [&] {
    store.needsOfCurrentLoad = outerNeeds;
    --store.nestedLoads;
  };
  try {
    // Counted before the test, so that leave() takes away exactly what was added even when this
    // throws.
    if (++store.nestedLoads > kMaxNestedLoads) {
      throw Error("assets are loaded within one another more than {} deep", kMaxNestedLoads);
    }
    std::unique_ptr<Asset> asset(static_cast<Asset*>(key.second->makeObject().release()));
    asset->name = WithoutExtension(WithoutFolder(key.first));
    asset->Load(source);
    entry.asset = std::move(asset);
    leave();
  } catch (const std::exception& problem) {
    // Must precede the erase, as needsOfCurrentLoad still points into the entry. With the entry
    // gone, a later request tries again.
    leave();
    // The key refers into the entry being erased, hence the copy.
    assets.erase(Key(key));
    // An error that already begins with this origin goes on unchanged; one from a nested asset
    // gets this origin in front of its own.
    if (std::string_view(problem.what()).starts_with(source.Origin())) throw;
    throw Error("{}: {}", source.Origin(), problem.what());
  }
}

Ref<AssetBundle> BuiltinResources::Bundle() {
  // Only a loaded bundle is found here, so after a failed load the next call tries the file again.
  if (const Ref<AssetBundle> loaded = World::Get<AssetStore>().FindLoaded(kBundleName))
    return loaded;
  const std::string path = World::Get<Device>().streamingFolder + '/' + kBundleName;
  return FileExists(path) ? AssetBundle::LoadFromFile(path) : nullptr;
}

Ref<Asset> BuiltinResources::LoadAsset(const std::string& name, const TypeInfo& type) {
  const Ref<AssetBundle> bundle = Bundle();
  return bundle ? bundle->LoadAsset(name, type) : nullptr;
}

}  // namespace velkor
