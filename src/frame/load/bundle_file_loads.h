#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/assets/pending.h"
#include "platform/core/ordered_map.h"

namespace velkor {

class AssetBundle;

/// The bundle files of the one request that a load queue is serving.
class BundleFileLoads {
 public:
  /// Lists the bundle, then its dependencies; see `LoadTools::GetAssetBundleDependencies`.
  BundleFileLoads(const std::string& name, int dependencies);

  bool IsDone() const { return waiting.empty() && inFlight.empty(); }

  /// Takes the next name off the list, and starts its load unless it is loaded or loading. False if
  /// the list is empty or `limit` files are in flight; a limit below 1 counts as 1.
  bool StartNext(int limit);
  /// Registers the bundles that have arrived.
  void Harvest();

 private:
  std::deque<std::string> waiting;
  OrderedMap<std::string, std::shared_ptr<Pending<AssetBundle>>> inFlight;
};

}  // namespace velkor
