/*
 * Takes the client from the logo through the SDK set-up to the start-up scene. PlayLogo,
 * BeginStartUp and SdkInitComplete run in that order, each after the one before is done. Init is
 * called separately and can run again, replacing the Lua host and the sound player. From
 * SdkInitComplete on, logged exceptions are posted to the server.
 */
#include "frame/boot/app_boot.h"
#include "frame/boot/game_config.h"
#include "frame/lua/s_lua_moudule.h"
#include "frame/sdk/sdk_tool.h"
#include "frame/utils/sound_moudule.h"
#include "net/server_http_call.h"
#include "platform/assets/settings.h"
#include "platform/audio/audio_source.h"
#include "platform/host/movie.h"

namespace velkor {
namespace {

constexpr char kLogoMovie[] = "logo.mp4";
constexpr char kStartUpScene[] = "SC_LoadResources";
constexpr int kReportTimeoutMs = 3000;

}  // namespace

Routine AppBoot::PlayLogo() {
  Movie::Play(kLogoMovie, Movie::Skipping::Never);
  // Lets one frame end before it first asks whether the movie is playing.
  do {
    co_await EndOfFrame();
  } while (Movie::IsPlaying());
  playMovieState = StartUp::LogoEnded;
}

void AppBoot::BeginStartUp() {
  // Set first, so that the next frame does not begin the start-up again while the SDK is still
  // busy.
  playMovieState = StartUp::Begun;
  GameConfig::Init();
  SdkTool::InitSDK([self = Ref<AppBoot>(this)] { self->SdkInitComplete(); });
}

// Tweens need no setting up, and every HTTPS request checks its server's certificate by itself.
void AppBoot::SdkInitComplete() {
  exceptionReporter = std::make_unique<LogHook>(HandLog, LogHook::Threads::Own);
  Owner().KeepAcrossScenes();
  LoadScene(kStartUpScene, SceneMode::Additive, nullptr);
}

void AppBoot::HandLog(const LogEntry& entry) {
  if (entry.level != LogLevel::Exception) return;
  const std::string report = fmt::format("{}|{}|{}|{}", Settings::GetText("account"),
                                         GameConfig::DeviceModel(), entry.message, entry.trace);
  const std::string address = "https://" + GameConfig::ServerIP() + "/log";
  Guarded([&] { ServerHttpCall::Post(address, report, kReportTimeoutMs, nullptr); });
}

void AppBoot::Init(std::function<void()> callback, std::function<void(int)> sluaTickHandler) {
  // First, so that no worker of the old host adds a call after the list is emptied.
  if (slua) slua->Close();
  {
    const std::lock_guard lock(delayCallMutex);
    listDelayCall.clear();
  }

  // The new player gets the same two audio sources, so the old one is silenced before it goes.
  if (sound) sound->StopAll();
  ownSound = std::make_unique<SoundMoudule>(audioMusic, audioEffect);
  sound = ownSound.get();

  // For a moment both hosts exist: the new one is built before the assignment destroys the old
  // one, which was closed above.
  ownLuaHost = std::make_unique<SLuaMoudule>(std::move(sluaTickHandler), std::move(callback));
  slua = ownLuaHost.get();
  slua->Listen(*this);
}

}  // namespace velkor
