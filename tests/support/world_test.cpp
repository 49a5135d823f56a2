/*
 * Builds a world in a temporary folder and drives it frame by frame, so that a test decides when
 * time passes. The constructor sets the random seed, points the device at folders and registers
 * the types before a test can spawn. Spawn hands its text to AddBundle, which packs, writes and
 * loads an archive, so a template comes from disk.
 */
#include "tests/support/world_test.h"

#include <thread>

#include <cmath>

#include "platform/assets/archive.h"
#include "platform/assets/object_template.h"
#include "platform/core/random.h"
#include "platform/scene/device.h"
#include "platform/scene/scene_types.h"
#include "platform/scene/transform.h"
#include "tests/support/mailbox.h"

namespace velkor {

WorldTest::WorldTest() {
  Random::Seed(1);
  World::Get<Device>().dataFolder = folder.Path() + "/data";
  World::Get<Device>().streamingFolder = folder.Path() + "/streaming";
  RegisterCoreTypes(types);
  RegisterSceneTypes(types);
  RegisterAssetTypes(types);
}

void WorldTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    world.Step(kFrame);
  }
}

void WorldTest::StepSeconds(double seconds) {
  // Rounds, because a quotient a hair below a whole number would otherwise lose a frame: 4.9 s
  // gives 245 frames.
  Step(std::lround(seconds / kFrame));
}

bool WorldTest::StepUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!condition()) {
    // Tested after the condition, so one that already holds takes no step.
    if (std::chrono::steady_clock::now() > deadline) return false;
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

Ref<AssetBundle> WorldTest::AddBundle(const std::string& name,
                                      const std::map<std::string, std::string>& files) {
  const std::string path = folder.Path() + "/bundles/" + name;
  WriteFile(path, Archive::Pack(name, files));
  return AssetBundle::LoadFromFile(path);
}

Ref<SceneObject> WorldTest::Spawn(const std::string& templateJson, Ref<Transform> parent) {
  // The count gives each template its own bundle name and file: spawn1, spawn2.
  const auto bundle =
      AddBundle(fmt::format("spawn{}", ++spawnCount), {{"Root.json", templateJson}});
  auto& source = static_cast<ObjectTemplate&>(bundle->Require("Root", TypeOf<ObjectTemplate>()));
  return Instantiate(source.Root(), parent);
}

}  // namespace velkor
