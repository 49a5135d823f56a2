/*
 * Serves bundle requests one after another with a single routine that runs only while the queue
 * has entries. LoadAssetBundle adds a request and starts the routine if none is running. For each
 * request the routine drives a BundleFileLoads until it is done, then parks the action in
 * delayCall, due at once.
 */
#include "frame/load/assets_async_loader.h"

#include "frame/load/bundle_file_loads.h"
#include "platform/core/type_builder.h"
#include "platform/scene/time.h"

namespace velkor {

void AssetsAsyncLoader::Describe(TypeBuilder<AssetsAsyncLoader>& type) {
  type.Base<Component>().Field<&AssetsAsyncLoader::loadBunderLineNum>("loadBunderLineNum", Stored);
}

void AssetsAsyncLoader::LoadAssetBundle(const std::string& name, std::function<void()> action,
                                        int dependencies) {
  Log::Info("== LoadAssetBundle == {}", name);
  listLoadBundleName.push_back({.action = std::move(action), .data = name});
  if (!IsRoutineRunning(bundleRoutine)) {
    bundleRoutine = StartRoutine(DoLoadAssetBundle(dependencies));
  }
}

void AssetsAsyncLoader::AddDelayCall(float time, std::function<void()> action) {
  delayCall.push_back({.action = std::move(action), .time = Time::Now() + time});
}

Routine AssetsAsyncLoader::DoLoadAssetBundle(int dependencies) {
  while (!listLoadBundleName.empty()) {
    BundleFileLoads files(listLoadBundleName.front().data, dependencies);
    while (!files.IsDone()) {
      files.StartNext(loadBunderLineNum);
      files.Harvest();
      co_await EndOfFrame();
    }
    // The entry stays at the front while its files load, and is popped only after its action has
    // been moved out.
    AddDelayCall(0, std::move(listLoadBundleName.front().action));
    listLoadBundleName.pop_front();
  }
}

}  // namespace velkor
