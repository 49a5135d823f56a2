#include "tools/scenario/scenario_runner.h"

#include <thread>

#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/core/type_registry.h"
#include "platform/render/drawing.h"
#include "platform/scene/hierarchy.h"
#include "platform/script/lua_state.h"

namespace velkor {
namespace {

constexpr double kFrameSeconds = 1.0 / 50;

constexpr const char* kVocabulary =
#include "scenario.lua.inc"
    ;

constexpr const char* kPlayerVocabulary =
#include "player.lua.inc"
    ;

}  // namespace

void ScenarioRunner::Describe(TypeBuilder<ScenarioRunner>& type) {
  type.Base<Object>()
      .Method<&ScenarioRunner::AllowError>("AllowError", Scripted)
      .Method<&ScenarioRunner::TakeLogLine>("TakeLogLine", Scripted)
      .Method<&ScenarioRunner::CloseScenes>("CloseScenes", Scripted)
      .Method<&ScenarioRunner::TakePicture>("TakePicture", Scripted)
      .Method<&ScenarioRunner::SavePicture>("SavePicture", Scripted)
      .Method<&ScenarioRunner::DrawCalls>("DrawCalls", Scripted)
      .Method<&ScenarioRunner::ContentFolder>("ContentFolder", Scripted)
      .Method<&ScenarioRunner::Sleep>("Sleep", Scripted);
}

bool ScenarioRunner::Run() {
  Random::Seed(options.seed);
  options.client.dataFolder = dataFolder.Path();
  options.client.window = Window::Kind::OffScreen;
  {
    Client client(options.client);
    LuaState lua;
    lua.BindAll(World::Get<TypeRegistry>());
    Play(client, lua);
  }
  return !log.HasSurprise();
}

void ScenarioRunner::Play(Client& client, LuaState& lua) {
  const std::optional<std::string> source = ReadFile(options.file);
  if (!source) throw Error("{}: cannot be read", options.file);

  const ScriptValue script = lua.Compile(*source, options.file);
  const auto resume = lua.Compile(kVocabulary, "scenario.lua").Call<ScriptValue>(*this, script);
  lua.Compile(kPlayerVocabulary, "player.lua").Call(hands);
  while (resume.Call<bool>() && !log.HasSurprise()) {
    client.world.Step(kFrameSeconds);
  }
}

void ScenarioRunner::CloseScenes() {
  World::Get<Hierarchy>().CloseAllScenes();
}

Texture& ScenarioRunner::TakePicture() {
  picture = World::Get<Drawing>().Capture();
  return *picture;
}

void ScenarioRunner::SavePicture(const std::string& name) {
  if (!IsPlainFileName(name)) throw Error("\"{}\" is no name for a picture", name);
  WriteFile(options.outputFolder + '/' + name + ".png", TakePicture().EncodePng());
}

int ScenarioRunner::DrawCalls() {
  return World::Get<Drawing>().DrawCalls();
}

void ScenarioRunner::Sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace velkor
