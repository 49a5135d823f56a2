/*
 * Feeds a hand-written build text to the configuration and checks what survives parsing.
 */
#include "frame/boot/game_config.h"

#include "frame/boot/build_info_text.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

using GameConfigTest = WorldTest;

TEST_F(GameConfigTest, ReadsKnownKeysAsTheyStand) {
  // A value keeps its leading space and ends at a second "=", a trailing carriage return is
  // dropped, and a line without "=" is skipped. The flag is read despite its space and capitals.
  World::Get<BuildInfoText>().text =
      "Revision=\nserverIP= a:1=b\nChannel=x\nassetIP=\r\nlanguages\nlanguages=cn\nsdkType= TRUE";
  GameConfig::Init();

  EXPECT_EQ(GameConfig::Version(), "");
  EXPECT_EQ(GameConfig::ServerIP(), " a:1");
  EXPECT_EQ(GameConfig::Channel(), "velkor");
  EXPECT_EQ(GameConfig::AssetIP(), "");
  EXPECT_EQ(GameConfig::LanguageDefault(), "cn");
  EXPECT_EQ(GameConfig::LanguageCount(), 1);
  EXPECT_TRUE(GameConfig::SdkType());
}

}  // namespace
}  // namespace velkor
