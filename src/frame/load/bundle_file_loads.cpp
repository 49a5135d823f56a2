/*
 * Works through the files of one bundle request. StartNext moves names from the waiting list into
 * the loads in flight, and Harvest registers those that have finished; the caller repeats both
 * until IsDone.
 */
#include "frame/load/bundle_file_loads.h"

#include <algorithm>

#include "frame/load/load_tools.h"
#include "platform/core/file.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace velkor {
namespace {

std::shared_ptr<Pending<AssetBundle>> StartLoad(const std::string& name) {
  // A name that is not a plain file name gets a load that is already done and has no result, so
  // Harvest reports it like a failed file.
  if (!IsPlainFileName(name))
    return std::make_shared<Pending<AssetBundle>>(Pending<AssetBundle>{true});
  return AssetBundle::LoadFromFileAsync(LoadTools::assetBundlePath() + '/' + name);
}

}  // namespace

BundleFileLoads::BundleFileLoads(const std::string& name, int dependencies)
    : waiting{ToLower(name)} {
  std::ranges::move(LoadTools::GetAssetBundleDependencies(name, dependencies),
                    std::back_inserter(waiting));
}

bool BundleFileLoads::StartNext(int limit) {
  // Raising the limit to 1 keeps a limit of 0 from blocking the list for good, since IsDone waits
  // for it to empty.
  if (waiting.empty() || std::ssize(inFlight) >= std::max(limit, 1)) return false;

  const std::string name = std::move(waiting.front());
  waiting.pop_front();
  if (!LoadTools::CheckAssetBundleLoaded(name) && !inFlight.contains(name)) {
    inFlight[name] = StartLoad(name);
    Log::Info("== AssetBundleCreateRequest == {}", name);
  }
  return true;
}

void BundleFileLoads::Harvest() {
  for (auto load = inFlight.begin(); load != inFlight.end();) {
    const auto& [name, pending] = *load;
    if (!pending->IsDone()) {
      ++load;
      continue;
    }
    if (const Ref<AssetBundle> bundle = pending->result) {
      Log::Info("LoadTools.AddAssetBundle {}", bundle->Name());
      LoadTools::AddAssetBundle(*bundle);
    } else {
      Log::Error("LoadTools.AddAssetBundle Error {}", name);
    }
    // The name is a reference into this entry, so it is logged before the erase.
    load = inFlight.erase(load);
  }
}

}  // namespace velkor
