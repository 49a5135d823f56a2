/*
 * Drives the shared services from one component, in a fixed order each frame: Lua host, loading,
 * object pools, delayed calls. Those calls sit in one list under a mutex, since other threads may
 * add to it, and run with the mutex released. The logo routine only sets a state, which OnFrame
 * reads to begin the start-up. Load requests are handed on to the YarlLoader.
 */
#include "frame/boot/app_boot.h"

#include "frame/load/load_tools.h"
#include "frame/lua/s_lua_moudule.h"
#include "frame/pools/object_pool_manager.h"
#include "frame/utils/sound_moudule.h"
#include "net/game_tcp_client.h"
#include "platform/audio/audio_source.h"
#include "platform/core/type_builder.h"
#include "platform/scene/device.h"

namespace velkor {

void AppBoot::Describe(TypeBuilder<AppBoot>& type) {
  type.Base<Component>()
      .Field<&AppBoot::instance>("instance", Scripted | ReadOnly)
      .Field<&AppBoot::audioMusic>("audioMusic", Stored)
      .Field<&AppBoot::audioEffect>("audioEffect", Stored)
      .Field<&AppBoot::RootUI>("RootUI", Stored | Scripted)
      .Field<&AppBoot::yarlLoader>("yarlLoader", Stored)
      .Field<&AppBoot::runsStartUp>("runsStartUp", Stored);
}

AppBoot::AppBoot() = default;
AppBoot::~AppBoot() = default;

void AppBoot::OnStart() {
  World::Get<Device>().keepsScreenAwake = true;
  instance = this;
  if (runsStartUp) StartRoutine(PlayLogo());
  ObjectPoolManager::instance().OnCreate();
}

void AppBoot::OnDestroy() {
  exceptionReporter.reset();
  if (tcpClient) tcpClient->Close();
}

void AppBoot::OnFrame() {
  if (slua) slua->Update();
  LoadTools::Update();
  ObjectPoolManager::instance().OnUpdate();
  RunDueCalls();
  if (playMovieState == StartUp::LogoEnded) BeginStartUp();
}

void AppBoot::AddDelayCall(float time, std::function<void()> action) {
  Append({.action = std::move(action), .time = Time::Now() + time});
}

void AppBoot::AddCallFromAsync(std::function<void()> action) {
  // The time stays 0, so the call is due as soon as a pass finds the clock above 0, and the
  // calling thread never reads the clock.
  Append({.action = std::move(action)});
}

void AppBoot::Append(DelayCall call) {
  const std::lock_guard lock(delayCallMutex);
  listDelayCall.push_back(std::move(call));
}

void AppBoot::RunDueCalls() {
  std::unique_lock lock(delayCallMutex);
  // Going backwards keeps the lower indexes right after an erase. With A, B and C due, C runs
  // first; a call that C adds lands at index 2, behind the scan, and waits for the next frame.
  for (size_t index = listDelayCall.size(); index-- > 0;) {
    // An action that restarts the game has emptied the list.
    if (index >= listDelayCall.size()) return;
    if (!listDelayCall[index].IsDue(Time::Now())) continue;

    const std::function<void()> action = std::move(listDelayCall[index].action);
    listDelayCall.erase(listDelayCall.begin() + index);
    // An action may call AddDelayCall or Init, which lock this mutex. Holding it here would
    // deadlock, as std::mutex is not recursive.
    lock.unlock();
    if (action) action();
    lock.lock();
  }
}

void AppBoot::LoadClear() {
  // `yarlLoader` must be set on the component first: this and the other load calls go straight
  // through it.
  yarlLoader->LoadClear();
}

LoadTicket AppBoot::LoadPrefab(const std::string& path, const std::string& name,
                               PrefabCallback callback) {
  return yarlLoader->LoadPrefab(path, name, std::move(callback));
}

void AppBoot::LoadAssetBundle(const std::string& name, std::function<void()> action,
                              int dependencies) {
  yarlLoader->LoadAssetBundle(name, std::move(action), dependencies);
}

void AppBoot::LoadAssetBundleScene(const std::string& name, SceneMode mode,
                                   std::function<void()> cb, int dependencies) {
  yarlLoader->LoadAssetBundleScene(name, mode, std::move(cb), dependencies);
}

void AppBoot::LoadScene(const std::string& name, SceneMode mode, std::function<void()> cb) {
  yarlLoader->LoadScene(name, mode, std::move(cb));
}

}  // namespace velkor
