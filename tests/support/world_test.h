#pragma once

#include <map>
#include <string>

#include "platform/assets/asset_bundle.h"
#include "platform/core/file.h"
#include "platform/core/type_registry.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"
#include "tests/support/log_capture.h"

namespace velkor {

/// A fresh world with a fixed seed, an empty data folder, and the core, scene and asset types.
class WorldTest : public testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  WorldTest();

  void Step(int frames = 1);
  void StepSeconds(double seconds);
  /// Steps until another thread's work makes `condition` true. False if that takes too long.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition);

  /// Packs the files, by path, into a bundle and loads it.
  Ref<AssetBundle> AddBundle(const std::string& name,
                             const std::map<std::string, std::string>& files);
  /// A live copy of the template with this text. Throws when it is bad.
  Ref<SceneObject> Spawn(const std::string& templateJson, Ref<Transform> parent = nullptr);

  LogCapture log;
  TemporaryFolder folder;
  World world;
  TypeRegistry& types = World::Get<TypeRegistry>();

 private:
  int spawnCount = 0;
};

}  // namespace velkor
