/*
 * Plays a short movie over a white scene and checks the pixels, the sound and whether touches
 * still reach Input. It also checks how a movie ends: by running out, by a touch when that is
 * allowed, or at once when it cannot be opened.
 */
#include "platform/host/movie.h"

#include "platform/audio/mixer.h"
#include "platform/input/input.h"
#include "tests/support/picture_fixture.h"

namespace velkor {
namespace {

/// "two_colours.mp4" is twice as wide as high: half a second of red, then of blue, with a tone.
class MovieTest : public PictureTest {
 protected:
  MovieTest() {
    World::Get<Device>().streamingFolder = VELKOR_TEST_FOLDER;
    camera->background = kWhite;
  }

  void Touch() {
    Input::Post(Input::PointerEvent{Input::PointerEvent::Press});
    Step();
  }
};

TEST_F(MovieTest, CoversTheScreenAndTakesTouchesUntilItsEnd) {
  // The movie has to keep running while game time stands still.
  Time::SetScale(0);
  Movie::Play("two_colours.mp4", Movie::Skipping::Never);
  Touch();
  EXPECT_FALSE(Input::WasPressed());
  EXPECT_THAT(ColorAt(0, 0), Looks("#f00"));
  // The movie is wider than the screen, so black bars must hide the white background here.
  EXPECT_THAT(ColorAt(0, 4), Looks("#000"));
  EXPECT_EQ(World::Get<Mixer>().PlayingClips().size(), 1u);

  // With the step in Touch, 36 steps must land in the blue half and 56 past the end.
  Step(35);
  EXPECT_THAT(ColorAt(0, 0), Looks("#00f"));
  Step(20);
  EXPECT_FALSE(Movie::IsPlaying());
  EXPECT_THAT(ColorAt(0, 0), Looks("#fff"));
  Touch();
  EXPECT_TRUE(Input::WasPressed());
}

TEST_F(MovieTest, ATouchEndsASkippableOneAndItsSound) {
  Movie::Play("two_colours.mp4", Movie::Skipping::OnTouch);
  Touch();
  EXPECT_FALSE(Movie::IsPlaying());
  EXPECT_FALSE(Input::WasPressed());
  EXPECT_TRUE(World::Get<Mixer>().PlayingClips().empty());
}

TEST_F(MovieTest, ABadFileIsOneLogLine) {
  for (const char* path : {"missing.mp4", "movie_test.cpp", "http://localhost/a.mp4"}) {
    Movie::Play(path, Movie::Skipping::Never);
    EXPECT_FALSE(Movie::IsPlaying());
    EXPECT_EQ(log.Take(LogLevel::Error, "cannot be played"), 1);
  }
}

}  // namespace
}  // namespace velkor
