#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/client.h"
#include "platform/core/file.h"
#include "platform/core/object.h"
#include "platform/render/texture.h"
#include "tools/scenario/log_watch.h"
#include "tools/scenario/player_hands.h"

namespace velkor {

class LuaState;

struct ScenarioOptions {
  std::string file;
  std::string outputFolder = ".";
  uint64_t seed = 1;
  ClientOptions client;  ///< Its data folder is replaced by a fresh one.
};

/// Runs one scenario as a Lua coroutine that is resumed between frames. Its described members are
/// what scenario.lua builds the scenarios' vocabulary on.
class ScenarioRunner : public Object {
 public:
  static void Describe(TypeBuilder<ScenarioRunner>& type);

  explicit ScenarioRunner(ScenarioOptions options) : options(std::move(options)) {}

  /// False when the log held an error that was not expected. Throws when the script fails.
  bool Run();

 private:
  /// Steps the client until its scripts are in charge, skipping the logo.
  void StartGame(Client& client);
  void Play(Client& client, LuaState& lua, const std::string& source);

  void AllowError(const std::string& text) { log.Allow(text); }
  bool TakeLogLine(const std::string& text) { return log.Take(text); }
  static void SetBuildInfo(const std::string& key, const std::string& value);
  static std::vector<Ref<Component>> FindAll(const TypeInfo& type);
  static void RunInGame(const std::string& source);
  /// Gives worker threads real time, which the stepped clock does not.
  static void Sleep(double seconds);

  /// The screen as it is now; it is good until the next one is taken.
  Texture& TakePicture();
  void SavePicture(const std::string& name);
  static int DrawCalls();
  /// Bytes allocated and not freed. None under a sanitizer, which has a heap of its own.
  static std::optional<double> HeapInUse();
  std::string ContentFolder() const { return options.client.contentFolder; }

  ScenarioOptions options;
  TemporaryFolder dataFolder;
  LogWatch log;
  std::unique_ptr<Texture> picture;
  PlayerHands hands;
};

}  // namespace velkor
