/*
 * Builds the client step by step: device settings, window and drawing, types, content check, first
 * scene. The scene comes last, so the types are registered and the content is known to be there
 * when it loads. After that the owner steps the world itself and can ask HasStarted whether the
 * scripts have taken over.
 */
#include "app/client.h"

#include <filesystem>

#include "app/client_types.h"
#include "frame/boot/app_boot.h"
#include "frame/lua/s_lua_moudule.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/scenes.h"
#include "platform/core/error.h"
#include "platform/core/type_registry.h"
#include "platform/host/device_facts.h"
#include "platform/render/drawing.h"
#include "platform/scene/device.h"

namespace velkor {
namespace {

constexpr const char* kFirstScene = "Boot";

}  // namespace

Client::Client(const ClientOptions& options) {
  auto& device = World::Get<Device>();
  device.width = options.width;
  device.height = options.height;
  device.dataFolder = options.dataFolder;
  device.streamingFolder = options.contentFolder;

  if (options.window) {
    window = std::make_unique<Window>(*options.window, options.width, options.height);
    const bool isShown = options.window == Window::Kind::Shown;
    World::Get<Drawing>().Start(isShown ? Drawing::Mode::EveryFrame : Drawing::Mode::OnRequest);
    // A run off screen must come out the same on every machine.
    if (isShown) ReadDeviceFacts(device);
  }

  RegisterClientTypes(World::Get<TypeRegistry>());
  // The builtin bundle stands for the whole content folder: without it the constructor throws
  // before any scene is loaded.
  if (!BuiltinResources::Bundle()) throw Error("{} holds no packed content", options.contentFolder);
  if (options.opensFirstScene) Scenes::Load(kFirstScene, SceneMode::Additive);
}

// Each pointer is tested before it is followed, so a call during start-up simply gives false.
bool Client::HasStarted() const {
  return AppBoot::instance && AppBoot::instance->slua && AppBoot::instance->slua->IsRunning();
}

std::string Client::DefaultContentFolder() {
  // On Linux this link leads to the running program, so the working directory does not matter:
  // /opt/velkor/bin/velkor gives /opt/velkor/content.
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "content";
}

}  // namespace velkor
