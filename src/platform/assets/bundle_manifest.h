#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/assets/asset.h"

namespace velkor {

/// Lists every bundle, as its name, "_" and its hash, with the bundles it needs.
class BundleManifest : public Asset {
 public:
  static void Describe(TypeBuilder<BundleManifest>& type);

  static constexpr const char* kBundleFile = "AssetBundles";
  static constexpr const char* kAssetName = "assetbundlemanifest";

  std::vector<std::string> AllBundles() const;
  /// Both are empty for an unknown bundle.
  std::vector<std::string> DirectDependencies(const std::string& bundle) const;
  std::vector<std::string> AllDependencies(const std::string& bundle) const;

  std::map<std::string, std::vector<std::string>> bundles;
};

}  // namespace velkor
