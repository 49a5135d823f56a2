#pragma once

#include <optional>
#include <string>

#include "platform/host/window.h"
#include "platform/scene/world.h"

namespace velkor {

/// What stands in for the device.
struct ClientOptions {
  int width = 1280;  ///< Pixels.
  int height = 720;
  std::string dataFolder;
  std::string contentFolder;  ///< As `velkor-pack` wrote it.
  /// Off screen it draws only the pictures that are asked for, and with no window nothing at all.
  std::optional<Window::Kind> window;
  bool opensFirstScene = true;  ///< Off leaves the world empty, for tests of the platform.
};

/// The whole client but for its clock: the program, the scenarios and the benchmarks step it.
class Client {
 public:
  /// Opens the first scene. Throws when the content folder is not one, or the window cannot open.
  explicit Client(const ClientOptions& options);

  /// Whether start-up is over, and the Lua scripts are in charge.
  bool HasStarted() const;

  /// The sample game, which the build packs beside the programs.
  static std::string DefaultContentFolder();

  std::unique_ptr<Window> window;  ///< It outlives the world, which uses its context.
  World world;
};

}  // namespace velkor
