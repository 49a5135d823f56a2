/*
 * Answers which bundles the manifest lists and which ones a bundle needs, directly or by way of
 * others.
 */
#include "platform/assets/bundle_manifest.h"

#include <algorithm>

namespace velkor {

std::vector<std::string> BundleManifest::AllBundles() const {
  std::vector<std::string> names;
  for (const auto& [bundle, dependencies] : bundles) {
    names.push_back(bundle);
  }
  return names;
}

std::vector<std::string> BundleManifest::DirectDependencies(const std::string& bundle) const {
  const auto found = bundles.find(bundle);
  return found == bundles.end() ? std::vector<std::string>() : found->second;
}

std::vector<std::string> BundleManifest::AllDependencies(const std::string& bundle) const {
  // Both the queue and the record of what was seen, so cycles end: if a needs b and c, and b needs
  // a, it grows to a, b, c and the result is b, c.
  std::vector<std::string> reached{bundle};
  for (size_t i = 0; i < reached.size(); ++i) {
    for (const std::string& next : DirectDependencies(reached[i])) {
      if (std::ranges::count(reached, next) == 0) reached.push_back(next);
    }
  }
  return {reached.begin() + 1, reached.end()};
}

}  // namespace velkor
