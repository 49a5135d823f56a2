#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/boot/app_boot.h"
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

  Ref<AppBoot> boot;

 private:
  std::map<std::string, std::vector<std::string>> needsOfBundles;
};

}  // namespace velkor
