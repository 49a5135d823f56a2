#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/boot/app_boot.h"
#include "platform/script/script_value.h"
#include "tests/support/world_test.h"

namespace velkor {

/// A world with a started app root and a bundle folder, for whatever loads through `LoadTools`.
/// Link `frame_test_support`.
class FrameTest : public WorldTest {
 protected:
  using Files = std::map<std::string, std::string>;

  FrameTest();

  /// Puts a bundle into the folder and the manifest. It resets `LoadTools`, so install first.
  void Install(const std::string& name, const Files& files,
               const std::vector<std::string>& dependencies = {});

  /// Starts the Lua host with the types registered so far, and runs `script` in it, which defines
  /// those of the tables "Net", "UI", "Event" and "Space3D" that the test needs.
  void StartLua(const std::string& script = "");
  ScriptValue RunLua(const std::string& source);

  Ref<AppBoot> boot;

 private:
  std::map<std::string, std::vector<std::string>> needsOfBundles;
};

}  // namespace velkor
