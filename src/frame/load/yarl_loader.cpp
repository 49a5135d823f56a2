/*
 * Serves load requests over several frames through queues and routines. A bundle request waits in
 * listLoadData until DoLoadAssetBundle is done with its files, then moves to listLoadDataComplete,
 * from which OnFrame runs its action. Prefab and bundled-scene requests are built on this: their
 * action queues the template for DoLoadPrefab or starts the scene load. The two queue routines end
 * when their list is empty, and the next request starts them again.
 */
#include "frame/load/yarl_loader.h"

#include "frame/load/bundle_file_loads.h"
#include "frame/load/load_tools.h"
#include "platform/assets/object_template.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"

namespace velkor {

void YarlLoader::Describe(TypeBuilder<YarlLoader>& type) {
  type.Base<Component>().Field<&YarlLoader::loadBunderLineNum>("loadBunderLineNum", Stored);
}

void YarlLoader::LoadAssetBundle(const std::string& name, std::function<void()> action,
                                 int dependencies) {
  listLoadData.push_back(std::make_shared<YarlLoaderData>(YarlLoaderData{std::move(action), name}));
  if (!IsRoutineRunning(bundleRoutine)) {
    bundleRoutine = StartRoutine(DoLoadAssetBundle(dependencies));
  }
}

LoadTicket YarlLoader::LoadPrefab(const std::string& path, const std::string& name,
                                  PrefabCallback callback) {
  auto request = std::make_shared<LoadPrefabDelayCall>(
      LoadPrefabDelayCall{std::move(callback), name, ToLower(path)});
  const auto queueTemplate = [this, request] {
    listLoadPrefab.push_back(request);
    if (!IsRoutineRunning(prefabRoutine)) prefabRoutine = StartRoutine(DoLoadPrefab());
  };
  LoadAssetBundle(request->path, queueTemplate, LoadTools::kDirectDependencies);
  return LoadTicket(request);
}

void YarlLoader::LoadAssetBundleScene(const std::string& name, SceneMode mode,
                                      std::function<void()> cb, int dependencies) {
  const auto openScene = [this, name, mode, cb] { LoadScene(name, mode, cb); };
  LoadAssetBundle(name, openScene, dependencies);
}

void YarlLoader::LoadScene(const std::string& name, SceneMode mode, std::function<void()> cb) {
  StartRoutine(DoLoadScene(name, mode, std::move(cb)));
}

void YarlLoader::LoadClear() {
  // The routine may still hold the request it is loading, even after the list is cleared; without
  // an action, its completion does nothing. A prefab request whose bundle is still pending is
  // dropped the same way, so its callback is not called.
  for (const auto& request : listLoadData) {
    request->action = nullptr;
  }
  listLoadData.clear();
}

void YarlLoader::OnFrame() {
  if (listLoadDataComplete.empty()) return;
  const auto request = listLoadDataComplete.front();
  listLoadDataComplete.pop_front();
  if (request->action) request->action();
}

Routine YarlLoader::DoLoadAssetBundle(int dependencies) {
  while (!listLoadData.empty()) {
    // If B and C are requested while A loads, C comes next and then B. The request is later erased
    // by value, since newer ones may stand behind it by then.
    const auto request = listLoadData.back();
    BundleFileLoads files(request->asset, dependencies);
    while (!files.IsDone()) {
      while (files.StartNext(loadBunderLineNum)) {
      }
      files.Harvest();
      co_await EndOfFrame();
    }
    std::erase(listLoadData, request);
    listLoadDataComplete.push_back(request);
  }
}

Routine YarlLoader::DoLoadPrefab() {
  while (!listLoadPrefab.empty()) {
    auto request = listLoadPrefab.front();
    Ref<ObjectTemplate> loaded;
    if (const Ref<AssetBundle> bundle = LoadTools::GetAssetBundle(request->path)) {
      const auto pending = bundle->LoadAssetAsync(request->name, TypeOf<ObjectTemplate>());
      while (!pending->IsDone())
        co_await EndOfFrame();
      loaded = pending->result.As<ObjectTemplate>();
    } else {
      // A callback that asks again must find this routine running.
      co_await EndOfFrame();
    }

    const PrefabCallback callback = std::move(request->action);
    request.reset();
    // Still the same request, because others are only appended at the back while this routine
    // waits.
    listLoadPrefab.pop_front();
    if (callback) Guarded([&] { callback(loaded ? &loaded->Root() : nullptr); });
    co_await EndOfFrame();
  }
}

// The parameters are values because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
Routine YarlLoader::DoLoadScene(std::string name, SceneMode mode, std::function<void()> cb) {
  const auto pending = Scenes::LoadAsync(name, mode);
  while (!pending->IsDone())
    co_await EndOfFrame();
  if (cb) cb();
}

}  // namespace velkor
