#pragma once

#include "app/client.h"
#include "frame/boot/app_boot.h"
#include "frame/boot/game_config.h"
#include "frame/lua/s_lua_moudule.h"
#include "platform/core/file.h"
#include "platform/core/random.h"
#include "platform/host/movie.h"
#include "platform/render/drawing.h"
#include "platform/script/lua_state.h"

namespace velkor {

/// The whole client on a small screen, showing the sample game's title, with no server.
class SampleClient {
 public:
  SampleClient() {
    Random::Seed(1);
    while (!client.HasStarted()) {
      Step(1);
      Movie::Stop();
    }
    // Every exception is reported to the server; this port refuses at once.
    GameConfig::SetData("serverIP", "127.0.0.1:1");
  }

  static void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      World::Current().Step(kFrame);
    }
  }

  static void Draw() { World::Get<Drawing>().Capture(); }
  static LuaState& Lua() { return AppBoot::instance->slua->State(); }

 private:
  static constexpr double kFrame = 0.02;

  TemporaryFolder data;
  Client client{{320, 180, data.Path(), Client::DefaultContentFolder(), Window::Kind::OffScreen}};
};

}  // namespace velkor
