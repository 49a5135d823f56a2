/*
 * Plays generated waves through the Mixer and reads back which clips still sound. The fixture
 * registers the audio types and packs three waves of known length, plus one corrupt file, into a
 * bundle named "sound", from which the tests load by short name. Voices run on the world's clock,
 * so a test steps past a clip's length to see it end.
 */
#include <cstdlib>

#include "platform/audio/audio_source.h"
#include "tests/support/wave.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioTest : public WorldTest {
 protected:
  AudioTest() { RegisterAudioTypes(types); }

  Ref<AudioClip> Clip(const std::string& name) { return sounds->Load<AudioClip>(name); }
  static std::vector<std::string> Playing() { return World::Get<Mixer>().PlayingClips(); }

  Ref<AssetBundle> sounds = AddBundle("sound", {{"click.wav", Wave(0.1f)},
                                                {"boom.wav", Wave(1)},
                                                {"theme.wav", Wave(12)},
                                                {"broken.ogg", "OggS and then nothing"}});
};

TEST_F(AudioTest, OneShotsOverlapAndEndByThemselves) {
  EXPECT_FLOAT_EQ(Clip("boom")->Length(), 1);
  for (const char* name : {"boom", "click", "boom", "theme", "theme"})
    Clip(name)->PlayOnce();
  EXPECT_THAT(Playing(), ElementsAre("boom", "click", "boom", "theme", "theme"));
  // The 0.1 s clicks are over by now, while the 1 s and 12 s clips go on in the order they were
  // started.
  StepSeconds(0.5);
  EXPECT_THAT(Playing(), ElementsAre("boom", "boom", "theme", "theme"));
  StepSeconds(12);
  EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(AudioTest, ASourceLoopsUntilItIsHiddenOrGivenAnotherClip) {
  const auto object = Spawn(R"({"AudioSource": {"clip": "sound:theme", "loop": true}})");
  const auto source = object->GetComponent<AudioSource>();
  // 13 s is more than the 12 s of the clip, so only a loop can still be playing.
  StepSeconds(13);
  EXPECT_TRUE(source->IsPlaying());

  source->SetClip(Clip("click"));
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_THAT(Playing(), ElementsAre("click"));
  object->SetActive(false);
  EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(AudioTest, AFloodOfEffectsSparesWhatMattersMore) {
  const auto object = Spawn(R"({"AudioSource": {"clip": "sound:boom", "priority": 50}})");
  // Twice as many clicks as there are channels must not push out the source with its priority of
  // 50, which holds one of the kChannels voices counted at the end.
  for (int count = 0; count < 2 * Mixer::kChannels; ++count)
    Clip("click")->PlayOnce();
  EXPECT_TRUE(object->GetComponent<AudioSource>()->IsPlaying());
  EXPECT_EQ(Playing().size(), Mixer::kChannels);
}

TEST_F(AudioTest, AVoiceOutlivesItsBundle) {
  Clip("theme")->PlayOnce();
  sounds->Unload(true);
  Step(3);
  EXPECT_THAT(Playing(), ElementsAre("theme"));
}

TEST_F(AudioTest, ACorruptClipIsOneLineAndNone) {
  EXPECT_FALSE(Clip("broken"));
  EXPECT_EQ(log.Take(LogLevel::Error, "sound/broken.ogg"), 1);
}

TEST_F(AudioTest, PlaysOnUnheardWithoutADevice) {
  setenv("SDL_AUDIODRIVER", "absent", true);
  Clip("click")->PlayOnce();
  // The environment belongs to the whole process, so the absent driver is replaced before the
  // checks, and later tests don't inherit it.
  setenv("SDL_AUDIODRIVER", "dummy", true);
  EXPECT_EQ(log.Take(LogLevel::Info, "No sound device"), 1);
  EXPECT_THAT(Playing(), ElementsAre("click"));
}

}  // namespace
}  // namespace velkor
