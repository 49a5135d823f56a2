/*
 * Turns a content folder into the files a client loads. Each folder is packed into a bundle in its
 * own thread, then all bundles are loaded together in a temporary World to check their files and
 * learn what they depend on. From that come the manifest and the version list. Nothing goes to the
 * output folder until packing and checking have succeeded. File sets are maps from name to bytes,
 * so their order, and that of the lists made from them, is by name.
 */
#include "tools/pack/packer.h"

#include <algorithm>
#include <filesystem>
#include <future>

#include "platform/assets/archive.h"
#include "platform/assets/asset_store.h"
#include "platform/assets/bundle_manifest.h"
#include "platform/core/file.h"
#include "platform/core/json_records.h"
#include "platform/core/text.h"
#include "platform/core/type_registry.h"
#include "tools/pack/source_folder.h"

namespace velkor {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBundleFolder = "AssetBundle";
constexpr const char* kListFile = "assetslist.txt";

using Dependencies = std::map<std::string, std::set<std::string>>;

/// The lines of a file that may be absent, without blank ones.
std::vector<std::string> ReadList(const std::string& path) {
  std::vector<std::string> entries;
  for (const std::string& line : Split(ReadFile(path).value_or(""), '\n')) {
    if (!Trim(line).empty()) entries.emplace_back(Trim(line));
  }
  return entries;
}

/// The bundles' files that are built in as well.
FileSet BorrowedFiles(const PackOptions& options) {
  FileSet files;
  for (const std::string& file : ReadList(options.contentFolder + "/builtin.txt")) {
    const auto bytes = ReadFile(options.contentFolder + "/bundles/" + file);
    if (!bytes) throw Error("builtin.txt: there is no file bundles/{}", file);
    files[file] = *bytes;
  }
  return files;
}

/// The bundle files by name, the built-in one among them.
FileSet PackBundles(const PackOptions& options) {
  std::map<std::string, std::future<std::string>> jobs;
  const auto start = [&](const std::string& name, const std::string& folder, FileSet extra = {}) {
    // Names go into the comma-separated version list, which lies in the same folder as the
    // bundles; hence the barred characters and the barred file name. Folders that differ only in
    // case share one lower-case name, and the second is refused.
    const bool isPlain = name.find_first_of(",: \n") == std::string::npos && name != kListFile;
    if (!isPlain || jobs.contains(name)) throw Error("{}: a bundle cannot have this name", folder);
    // Captures by copy, as the job outlives this call of start and its arguments.
    jobs[name] = std::async(std::launch::async, [=] {
      FileSet sources = ReadFolder(folder);
      // Insert keeps what is there, so a file in the folder wins over a borrowed one of the same
      // name.
      sources.insert(extra.begin(), extra.end());
      return Archive::Pack(name, ConvertSources(std::move(sources), name, options.cacheFolder));
    });
  };

  start(BuiltinResources::kBundleName, options.contentFolder + "/builtin", BorrowedFiles(options));
  // With an error code a missing bundles folder gives an empty range instead of an exception, and
  // only the built-in bundle is packed.
  std::error_code noBundles;
  for (const auto& entry : fs::directory_iterator(options.contentFolder + "/bundles", noBundles)) {
    if (entry.is_directory()) start(ToLower(entry.path().filename().string()), entry.path());
  }

  FileSet bundles;
  for (auto& [name, job] : jobs) {
    // Rethrows what the job threw. Jobs are collected by name, so of several failures the first by
    // name is reported.
    bundles[name] = job.get();
  }
  return bundles;
}

/// Loads the file as each class that it can be.
void CheckFile(AssetBundle& bundle, const std::string& file) {
  bool isKnown = false;
  for (const TypeInfo* type : World::Get<TypeRegistry>().All()) {
    if (!bundle.Contains(file, *type)) continue;
    bundle.Require(file, *type);
    isKnown = true;
  }
  // Other kinds of file may match no class, but an .asset file must match one.
  if (!isKnown && file.ends_with(".asset")) {
    throw Error("{}/{}: type: there is no such asset class", bundle.Name(), file);
  }
}

Dependencies CheckBundles(const FileSet& bundles, const PackOptions& options) {
  const World world;
  options.registerTypes(World::Get<TypeRegistry>());
  auto& store = World::Get<AssetStore>();
  // All bundles are added before any file is checked, so that a file can draw on another bundle
  // whatever their order.
  for (const auto& [name, bytes] : bundles) {
    try {
      store.AddBundle(std::make_unique<Archive>(bytes));
    } catch (const std::exception& problem) {
      throw Error("the bundle \"{}\" cannot be packed: {}", name, problem.what());
    }
  }

  Dependencies dependencies;
  for (const Ref<AssetBundle> bundle : store.Bundles()) {
    for (const std::string& file : bundle->Files()) {
      CheckFile(*bundle, file);
    }
    // Copied out, because the result outlives the World.
    dependencies[bundle->Name()] = bundle->Dependencies();
  }

  const auto& builtinNeeds = dependencies[BuiltinResources::kBundleName];
  if (!builtinNeeds.empty()) {
    throw Error("the built-in resources cannot draw on the bundle \"{}\"", *builtinNeeds.begin());
  }
  return dependencies;
}

std::string PackManifest(const FileSet& bundles, const Dependencies& dependencies) {
  // Joins a name to the hash of its bytes, so a bundle's key changes whenever its content does.
  const auto hashed = [&](const std::string& name) {
    return name + '_' + Md5Hex(bundles.at(name));
  };
  BundleManifest manifest;
  for (const auto& [name, bytes] : bundles) {
    // A bundle without dependencies still gets an entry, since the lookup creates it before
    // anything is copied.
    std::ranges::transform(dependencies.at(name),
                           std::back_inserter(manifest.bundles[hashed(name)]), hashed);
  }
  const std::string file = std::string(BundleManifest::kAssetName) + ".manifest";
  return Archive::Pack(BundleManifest::kBundleFile,
                       {{file, fmt::format(R"({{"bundles":{}}})", ToJson(manifest.bundles))}});
}

std::set<std::string> StartupBundles(const FileSet& bundles, const PackOptions& options) {
  std::set<std::string> names;
  for (const std::string& line : ReadList(options.contentFolder + "/startup.txt")) {
    // Bundles are stored under lower-case names, so a line "Icons" finds the bundle "icons".
    const std::string name = ToLower(line);
    if (!bundles.contains(name)) throw Error("startup.txt: there is no bundle \"{}\"", name);
    names.insert(name);
  }
  return names;
}

std::string VersionList(const FileSet& bundles, const PackOptions& options) {
  const std::set<std::string> startup = StartupBundles(bundles, options);
  // The first line is the stamp. Each bundle follows on its own line with name, MD5, size in bytes
  // and a last field that is 1 for those in startup.txt, else 0.
  std::string list = std::to_string(options.stamp);
  for (const auto& [name, bytes] : bundles) {
    list += fmt::format("\n0,{},{},{},{}", name, Md5Hex(bytes), bytes.size(),
                        startup.contains(name) ? 1 : 0);
  }
  return list;
}

void WriteChanged(const std::string& folder, const FileSet& files) {
  for (const auto& [file, bytes] : files) {
    const std::string path = folder + '/' + file;
    // A missing file reads as no value, which differs from any bytes, so it is written too. Files
    // that are no longer produced stay in the folder.
    if (ReadFile(path) != bytes) WriteFile(path, bytes);
  }
}

}  // namespace

void Pack(const PackOptions& options) {
  FileSet bundles = PackBundles(options);
  const Dependencies dependencies = CheckBundles(bundles, options);

  FileSet loose = ReadFolder(options.contentFolder + "/streaming");
  // Moves the built-in bundle out to the loose files, so neither the manifest nor the version list
  // names it.
  loose.insert(bundles.extract(BuiltinResources::kBundleName));
  std::string manifest = PackManifest(bundles, dependencies);
  // Added only once the manifest is made, so it does not list itself, but before the version list,
  // which must carry its hash and size.
  bundles[BundleManifest::kBundleFile] = std::move(manifest);
  const std::string list = VersionList(bundles, options);

  const std::string bundleFolder = options.outputFolder + '/' + kBundleFolder;
  WriteChanged(options.outputFolder, loose);
  WriteChanged(bundleFolder, bundles);
  // Written last, so the bundles that the new list names are already in place.
  WriteChanged(bundleFolder, {{kListFile, list}});
}

}  // namespace velkor
