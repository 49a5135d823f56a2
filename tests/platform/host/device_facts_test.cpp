/*
 * Checks that ReadDeviceFacts derives the device's language from the environment's locale, and
 * that "C" counts as English.
 */
#include "platform/host/device_facts.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/scene/device.h"

namespace velkor {
namespace {

TEST(DeviceFactsTest, TheLanguageFollowsTheLocale) {
  for (const auto& [locale, language] : {std::pair("zh_TW.UTF-8", "ChineseTraditional"),
                                         {"zh_CN.UTF-8", "ChineseSimplified"},
                                         {"de_DE@euro", "German"},
                                         {"C.UTF-8", "English"}}) {
    setenv("LANG", locale, true);
    // LANGUAGE can also state a preference, so one set on the machine running the test could sway
    // the result.
    unsetenv("LANGUAGE");
    Device device;
    ReadDeviceFacts(device);
    EXPECT_EQ(device.language, language) << locale;
  }
}

}  // namespace
}  // namespace velkor
