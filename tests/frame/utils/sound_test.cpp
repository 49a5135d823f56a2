/*
 * Plays short generated clips through the sound module and reads back which ones the mixer still
 * plays, so clip length against stepped time decides the results. Tests that use boot->sound call
 * StartLua first. The last test instead follows how one listener gives way to another and comes
 * back.
 */
#include "frame/utils/audio_listener_change.h"
#include "frame/utils/sound_moudule.h"
#include "platform/assets/settings.h"
#include "platform/audio/audio_source.h"
#include "tests/support/frame_fixture.h"
#include "tests/support/wave.h"

namespace velkor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundTest : public FrameTest {
 protected:
  SoundTest() { Install("Sound", {{"shanty.wav", Wave(1)}, {"bell.wav", Wave(0.1f)}}); }

  static std::vector<std::string> Playing() { return World::Get<Mixer>().PlayingClips(); }
};

TEST_F(SoundTest, MusicWaitsWhileSwitchedOffAndIsNotRestarted) {
  Settings::SetInt("enableMusic", 2);
  StartLua();
  boot->sound->PlayMusic("shanty", false);
  EXPECT_THAT(Playing(), IsEmpty());

  boot->sound->SetEnableMusic(true);
  StepSeconds(0.6);
  boot->sound->PlayMusic("shanty", false);
  boot->sound->PlayMusic("absent", false);
  EXPECT_THAT(Playing(), ElementsAre("shanty"));
  // The clip lasts 1 s: 0.6 + 0.6 runs past its end, whereas a restart at 0.6 would leave 0.4 s to
  // play.
  StepSeconds(0.6);
  EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(SoundTest, RestartStopsTheMusicAndKeepsTheSwitches) {
  StartLua();
  boot->sound->PlayMusic("shanty", true);
  boot->sound->PlaySound("bell");
  EXPECT_THAT(Playing(), ElementsAre("shanty", "bell"));
  boot->sound->SetEnableEffect(false);
  // The bell's 0.1 s runs out here, so a bell playing after the second StartLua would be a new
  // one.
  StepSeconds(0.2);

  StartLua();
  boot->sound->PlaySound("bell");
  EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(SoundTest, SceneListenerTakesOverForItsLifetime) {
  const auto usual = Spawn(R"({"AudioListener": {}})")->GetComponent<AudioListener>();
  const auto scene = Spawn(R"({"AudioListener": {}, "AudioListenerChange": {}})");
  Step();
  EXPECT_FALSE(usual->IsEnabled());
  Destroy(scene);
  Step();
  EXPECT_TRUE(usual->IsEnabled());
}

}  // namespace
}  // namespace velkor
