#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/assets/pending.h"

namespace velkor {

class Archive;

/// A loaded bundle file. Its assets are found by class and name, in any letter case, with or
/// without folder and extension; each is loaded at first use and then kept.
class AssetBundle : public Object {
 public:
  static void Describe(TypeBuilder<AssetBundle>& type);

  /// A failure is logged and gives none. A bundle that is loaded already is given again. The
  /// bundle's name is its file's, in lower case; a file whose index names another is refused.
  static Ref<AssetBundle> LoadFromFile(const std::string& path);
  /// Reads and checks the file on a worker thread.
  static std::shared_ptr<Pending<AssetBundle>> LoadFromFileAsync(const std::string& path);
  /// All but the built-in one.
  static void UnloadAll(bool withAssets);

  ~AssetBundle() override;

  /// Short and in lower case.
  const std::string& Name() const { return name; }
  const std::vector<std::string>& Files() const;
  /// By its exact path; throws when there is none.
  std::string ReadFile(const std::string& file) const;

  /// None when there is no such asset, or, with a log line, when its file is bad.
  Ref<Asset> LoadAsset(const std::string& assetName, const TypeInfo& type);
  template <class T>
  Ref<T> Load(const std::string& assetName) {
    return LoadAsset(assetName, TypeOf<T>()).template As<T>();
  }
  std::shared_ptr<Pending<Asset>> LoadAssetAsync(const std::string& assetName,
                                                 const TypeInfo& type);
  /// Like `LoadAsset`, but throws.
  Asset& Require(const std::string& assetName, const TypeInfo& type);
  bool Contains(const std::string& assetName, const TypeInfo& type) const;

  /// The other bundles that the assets loaded so far draw on, also by way of others' assets.
  std::set<std::string> Dependencies() const;

  /// Empties the references to the bundle, and with `withAssets` those to its assets too. Assets
  /// that stay are taken up again when the same file is next loaded.
  void Unload(bool withAssets);

 private:
  friend class AssetStore;

  struct Loaded {
    std::unique_ptr<Asset> asset;  ///< Null while it is loading.
    std::set<std::string> needs;
  };
  using Key = std::pair<std::string, const TypeInfo*>;
  using LoadedAssets = std::map<Key, Loaded>;

  explicit AssetBundle(std::unique_ptr<Archive> archive);

  const std::string* FindFile(const std::string& assetName, const TypeInfo& type) const;
  bool Holds(const std::string& file, const TypeInfo& type) const;
  void Read(const Key& key, Loaded& entry);

  std::string name;
  std::unique_ptr<Archive> archive;
  std::unordered_map<std::string, std::vector<const std::string*>> filesByName;
  LoadedAssets assets;
};

/// The bundle "builtin", which comes with the program and is loaded at first use.
class BuiltinResources {
 public:
  static void Describe(TypeBuilder<BuiltinResources>& type);

  static constexpr const char* kBundleName = "builtin";

  /// None when the program has no such file.
  static Ref<AssetBundle> Bundle();
  static Ref<Asset> LoadAsset(const std::string& name, const TypeInfo& type);
  template <class T>
  static Ref<T> Load(const std::string& name) {
    return LoadAsset(name, TypeOf<T>()).template As<T>();
  }
};

}  // namespace velkor
