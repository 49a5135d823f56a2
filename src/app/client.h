#pragma once

#include <string>

#include "platform/scene/world.h"

namespace velkor {

/// What stands in for the device.
struct ClientOptions {
  int width = 1280;  ///< Pixels.
  int height = 720;
  std::string dataFolder;
  std::string contentFolder;  ///< As `velkor-pack` wrote it.
};

/// The whole client but for its clock: the program, the scenarios and the benchmarks step it.
class Client {
 public:
  /// Opens the first scene. Throws when the content folder is not one.
  explicit Client(const ClientOptions& options);

  /// The sample game, which the build packs beside the programs.
  static std::string DefaultContentFolder();

  World world;
};

}  // namespace velkor
