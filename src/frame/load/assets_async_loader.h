#pragma once

#include <deque>
#include <vector>

#include "frame/boot/delay_call.h"
#include "platform/scene/component.h"

namespace velkor {

/// The load queue before `YarlLoader`, which the client no longer uses. It serves the oldest
/// request first and starts one file a frame.
class AssetsAsyncLoader : public Component {
 public:
  static void Describe(TypeBuilder<AssetsAsyncLoader>& type);

  /// Once the bundles are in, `action` is parked in `delayCall`.
  void LoadAssetBundle(const std::string& name, std::function<void()> action, int dependencies);
  void AddDelayCall(float time, std::function<void()> action);

  int loadBunderLineNum = 1;         ///< The most bundle files that load at once.
  std::vector<DelayCall> delayCall;  ///< The loader never runs these.

 private:
  Routine DoLoadAssetBundle(int dependencies);

  std::deque<DelayCall> listLoadBundleName;  ///< The bundle's name is the entry's `data`.
  RoutineId bundleRoutine = 0;
};

}  // namespace velkor
