/*
 * Builds paths in the bundle folder and reads the local list there, so that callers meet a damaged
 * list as a missing one.
 */
#include "frame/update/bundle_folder.h"

#include "frame/load/load_tools.h"
#include "platform/core/error.h"
#include "platform/core/file.h"
#include "platform/core/log.h"

namespace velkor::BundleFolder {

std::string PathOf(const std::string& fileName) {
  return LoadTools::assetBundlePath() + "/" + fileName;
}

std::optional<AssetList> ReadList() {
  const std::optional<std::string> text = ReadFile(PathOf(AssetList::kFileName));
  if (!text) return std::nullopt;
  try {
    return AssetList::Parse(*text);
  } catch (const Error& error) {
    Log::Warning("The local list is damaged: {}", error.what());
    // With nothing returned, `UIGameLoading::Update` copies the packaged bundles again.
    return std::nullopt;
  }
}

}  // namespace velkor::BundleFolder
