/*
 * Plays a scenario script against a whole client in this process, one fixed time step after
 * another. Run prepares the client and chooses the Lua state, StartGame waits for the game where
 * the script needs it, and Play alternates between resuming the script and stepping the world. The
 * methods listed in Describe are called back by the script while it is resumed. The log decides
 * the verdict, and an unexpected error also ends the run early.
 */
#include "tools/scenario/scenario_runner.h"

#include <malloc.h>

#include <thread>

#include "frame/boot/app_boot.h"
#include "frame/boot/build_info_text.h"
#include "frame/boot/game_config.h"
#include "frame/lua/s_lua_moudule.h"
#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/core/type_registry.h"
#include "platform/host/movie.h"
#include "platform/render/drawing.h"
#include "platform/script/lua_state.h"
#include "tools/scenario/scenario_servers.h"

namespace velkor {
namespace {

constexpr double kFrameSeconds = 1.0 / 50;
// At 50 frames a second this is 200 seconds on the game's clock.
constexpr int kMostStartUpFrames = 10000;

// First lines that give a scenario a Lua state of its own; see scenario.lua.
constexpr std::string_view kBeforeGame = "-- starts before the game";
constexpr std::string_view kWithoutGame = "-- runs without the game";

// The included file stands inside an initialiser, so it has to consist of a string literal and
// nothing more. The same goes for the two below.
constexpr const char* kVocabulary =
#include "scenario.lua.inc"
    ;

constexpr const char* kPlayerVocabulary =
#include "player.lua.inc"
    ;

constexpr const char* kSampleVocabulary =
#include "sample.lua.inc"
    ;

}  // namespace

void ScenarioRunner::Describe(TypeBuilder<ScenarioRunner>& type) {
  type.Base<Object>()
      .Method<&ScenarioRunner::AllowError>("AllowError", Scripted)
      .Method<&ScenarioRunner::TakeLogLine>("TakeLogLine", Scripted)
      .Method<&ScenarioRunner::TakePicture>("TakePicture", Scripted)
      .Method<&ScenarioRunner::SavePicture>("SavePicture", Scripted)
      .Method<&ScenarioRunner::DrawCalls>("DrawCalls", Scripted)
      .Method<&ScenarioRunner::HeapInUse>("HeapInUse", Scripted)
      .Method<&ScenarioRunner::FindAll>("FindAll", Scripted)
      .Method<&ScenarioRunner::ContentFolder>("ContentFolder", Scripted)
      .Method<&ScenarioRunner::SetBuildInfo>("SetBuildInfo", Scripted)
      .Method<&ScenarioRunner::RunInGame>("RunInGame", Scripted)
      .Method<&ScenarioRunner::Sleep>("Sleep", Scripted);
}

bool ScenarioRunner::Run() {
  const std::optional<std::string> source = ReadFile(options.file);
  if (!source) throw Error("{}: cannot be read", options.file);

  Random::Seed(options.seed);
  options.client.dataFolder = dataFolder.Path();
  options.client.window = Window::Kind::OffScreen;
  // The start of the source selects one of three modes. With kWithoutGame the first scene stays
  // closed and the script has its own Lua state; with kBeforeGame the scene opens, but the script
  // runs from the first frame, again in its own state; otherwise it waits for the game and shares
  // its state. The marker must be the very first text: a blank line above it selects the last
  // mode.
  options.client.opensFirstScene = !source->starts_with(kWithoutGame);
  {
    Client client(options.client);
    // Has to come before BindAll, which hands the registered types to the scenario's own state.
    World::Get<TypeRegistry>().Add<ScenarioServers>();
    if (source->starts_with(kWithoutGame) || source->starts_with(kBeforeGame)) {
      // Lives inside the client's block, so it is closed before the world whose types it is bound
      // to.
      LuaState lua;
      lua.BindAll(World::Get<TypeRegistry>());
      Play(client, lua, *source);
    } else {
      StartGame(client);
      Play(client, AppBoot::instance->slua->State(), *source);
    }
  }
  // Asked once the client is destroyed, so errors logged during its shutdown count as well.
  return !log.HasSurprise();
}

void ScenarioRunner::StartGame(Client& client) {
  while (!client.HasStarted()) {
    if (log.HasSurprise() || Time::FrameCount() > kMostStartUpFrames) {
      throw Error("the game did not start");
    }
    client.world.Step(kFrameSeconds);
    // Repeated after every step, because a movie may begin in any of them.
    Movie::Stop();
  }
}

void ScenarioRunner::Play(Client& client, LuaState& lua, const std::string& source) {
  // A scenario is the tool's own script, which reads files and the environment; the game's own
  // scripts stay as a device runs them.
  const ScriptValue script = lua.CompileTrusted(source, options.file);
  // scenario.lua receives this runner and the compiled script, and returns the function that
  // resumes it. The other two vocabularies are loaded before the first resume, so the script can
  // use them from its first line.
  const auto resume = lua.Compile(kVocabulary, "scenario.lua").Call<ScriptValue>(*this, script);
  lua.Compile(kPlayerVocabulary, "player.lua").Call(hands);
  lua.Compile(kSampleVocabulary, "sample.lua").Call();
  // A true result asks for another frame. The log is checked between the resume and the step, so
  // after a surprise the world is not stepped again and Run returns false.
  while (resume.Call<bool>() && !log.HasSurprise()) {
    client.world.Step(kFrameSeconds);
  }
}

Texture& ScenarioRunner::TakePicture() {
  picture = World::Get<Drawing>().Capture();
  return *picture;
}

void ScenarioRunner::SavePicture(const std::string& name) {
  if (!IsPlainFileName(name)) throw Error("\"{}\" is no name for a picture", name);
  // Goes through TakePicture, so it also replaces a picture that the script took earlier and may
  // still hold.
  WriteFile(options.outputFolder + '/' + name + ".png", TakePicture().EncodePng());
}

int ScenarioRunner::DrawCalls() {
  return World::Get<Drawing>().DrawCalls();
}

std::optional<double> ScenarioRunner::HeapInUse() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return std::nullopt;
#else
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks that malloc maps on their own are missing from uordblks, so hblkhd is added.
  return heap.uordblks + heap.hblkhd;
#endif
}

void ScenarioRunner::SetBuildInfo(const std::string& key, const std::string& value) {
  // The value is set in both places, so that readers of either one see it.
  World::Get<BuildInfoText>().Override(key, value);
  GameConfig::SetData(key, value);
}

std::vector<Ref<Component>> ScenarioRunner::FindAll(const TypeInfo& type) {
  // The type is known only at run time, so all components are gathered first and then filtered;
  // IsA keeps derived types too.
  std::vector<Ref<Component>> found = SceneObject::FindAll<Component>();
  std::erase_if(found, [&](Ref<Component> component) { return !component->Type().IsA(type); });
  return found;
}

void ScenarioRunner::RunInGame(const std::string& source) {
  // Runs in the game's Lua state even when the scenario has its own. AppBoot::instance must exist
  // by then.
  AppBoot::instance->slua->DoString(source);
}

void ScenarioRunner::Sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace velkor
