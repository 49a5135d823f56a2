#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "frame/boot/delay_call.h"
#include "frame/load/yarl_loader.h"
#include "platform/scene/rect_transform.h"

namespace velkor {

class AudioSource;
class GameTcpClient;
class LogHook;
class SLuaMoudule;
class SoundMoudule;
struct LogEntry;

/// The app root: the component of the first scene that takes the client from the logo to the Lua
/// chunk "main", and then drives the shared services once a frame.
class AppBoot : public Component {
 public:
  static void Describe(TypeBuilder<AppBoot>& type);

  AppBoot();
  ~AppBoot() override;

  /// Replaces the Lua host and the sound player, and drops the delayed calls. On later frames the
  /// host reports its progress, 0 to 100, to `sluaTickHandler`, and then `callback` runs.
  void Init(std::function<void()> callback, std::function<void(int)> sluaTickHandler);

  /// Runs `action` once `time` seconds of engine time have passed. Of the calls that are due in one
  /// frame, the newest runs first.
  void AddDelayCall(float time, std::function<void()> action);
  /// Runs `action` in the next frame pass. Any thread may call this.
  void AddCallFromAsync(std::function<void()> action);

  /// These go to the load queue.
  void LoadClear();
  LoadTicket LoadPrefab(const std::string& path, const std::string& name, PrefabCallback callback);
  void LoadAssetBundle(const std::string& name, std::function<void()> action, int dependencies);
  void LoadAssetBundleScene(const std::string& name, SceneMode mode, std::function<void()> cb,
                            int dependencies);
  void LoadScene(const std::string& name, SceneMode mode, std::function<void()> cb);

  /// Set when the component starts.
  /// Static, but a Ref: it goes empty with its object, and so with the world.
  static inline Ref<AppBoot> instance;

  /// Both are empty until `Init`.
  Ref<SLuaMoudule> slua;
  Ref<SoundMoudule> sound;
  /// The game-server connection; null until a script opens one.
  std::unique_ptr<GameTcpClient> tcpClient;

  Ref<AudioSource> audioMusic;
  Ref<AudioSource> audioEffect;
  /// Carries the interface canvas. The resource-update screen goes under its first child.
  Ref<RectTransform> RootUI;
  Ref<YarlLoader> yarlLoader;
  /// Off, it only drives the shared services, and it is for someone else to call `Init`.
  bool runsStartUp = true;

 private:
  enum class StartUp { Logo, LogoEnded, Begun };

  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  Routine PlayLogo();
  void BeginStartUp();
  void SdkInitComplete();
  /// Uploads exceptions to the game server.
  static void HandLog(const LogEntry& entry);

  void RunDueCalls();
  void Append(DelayCall call);

  StartUp playMovieState = StartUp::Logo;
  std::unique_ptr<LogHook> exceptionReporter;
  std::mutex delayCallMutex;
  std::vector<DelayCall> listDelayCall;
  std::unique_ptr<SoundMoudule> ownSound;
  std::unique_ptr<SLuaMoudule> ownLuaHost;  ///< After the list, to which its workers add.
};

}  // namespace velkor
