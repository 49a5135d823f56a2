#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/load/load_ticket.h"
#include "platform/assets/scenes.h"
#include "platform/scene/component.h"

namespace velkor {

struct YarlLoaderData {
  std::function<void()> action;
  std::string asset;  ///< The bundle, as the caller named it.
};

struct LoadPrefabDelayCall {
  PrefabCallback action;
  std::string name;
  std::string path;  ///< The bundle, in lower case.
};

/// The load queue: bundles, templates and scenes, over frames. The newest bundle request is served
/// first, and at most one completion runs in a frame. Every callback may be empty.
class YarlLoader : public Component {
 public:
  static void Describe(TypeBuilder<YarlLoader>& type);

  /// `action` runs after a failure too. A request made while others are being served takes their
  /// `dependencies` mode, not its own.
  void LoadAssetBundle(const std::string& name, std::function<void()> action, int dependencies);
  LoadTicket LoadPrefab(const std::string& path, const std::string& name, PrefabCallback callback);
  /// Loads the bundle `name`, then its scene of the same name.
  void LoadAssetBundleScene(const std::string& name, SceneMode mode, std::function<void()> cb,
                            int dependencies);
  void LoadScene(const std::string& name, SceneMode mode, std::function<void()> cb);
  /// Drops the bundle requests that have not completed, with their callbacks.
  void LoadClear();

  int loadBunderLineNum = 3;  ///< The most bundle files that load at once.

 private:
  void OnFrame() override;

  Routine DoLoadAssetBundle(int dependencies);
  Routine DoLoadPrefab();
  Routine DoLoadScene(std::string name, SceneMode mode, std::function<void()> cb);

  std::vector<std::shared_ptr<YarlLoaderData>> listLoadData;
  std::deque<std::shared_ptr<YarlLoaderData>> listLoadDataComplete;
  std::deque<std::shared_ptr<LoadPrefabDelayCall>> listLoadPrefab;
  RoutineId bundleRoutine = 0;
  RoutineId prefabRoutine = 0;
};

}  // namespace velkor
