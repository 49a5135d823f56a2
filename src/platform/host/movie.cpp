/*
 * Plays a movie over the whole screen, as a component on a scene object of its own. Play stops the
 * current movie, creates the object and opens the file; Draw then asks for the picture that
 * belongs to the elapsed time, and OnFrame stops the movie once its length has passed. The world's
 * Cinema holds the playing movie, which is how the static methods find it. An exception while
 * opening or drawing goes to Fail, which logs it and stops.
 */
#include "platform/host/movie.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/type_builder.h"
#include "platform/core/type_registry.h"
#include "platform/host/movie_file.h"
#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/scene/device.h"

namespace velkor {
namespace {

constexpr Rect kWholeTexture{0, 0, 1, 1};

struct Cinema {
  Ref<Movie> playing;
};

/// The largest rectangle of that shape in the middle of `frame`.
Rect Fitted(Vector2 shape, const Rect& frame) {
  // The smaller ratio decides. A shape of 200 by 100 in a frame of 400 by 400 gets min(2, 4) = 2,
  // so `half` is (200, 100): full width, with 100 left free above and below.
  const Vector2 half = shape * std::fmin(frame.width / shape.x, frame.height / shape.y) / 2;
  return Rect::FromCorners(frame.Center() - half, frame.Center() + half);
}

}  // namespace

void Describe(TypeBuilder<Movie::Skipping>& type) {
  type.Name("MovieSkipping")
      .Value("Never", Movie::Skipping::Never)
      .Value("OnTouch", Movie::Skipping::OnTouch);
}

void Movie::Describe(TypeBuilder<Movie>& type) {
  type.Base<Drawable>()
      .Property<&Movie::IsPlaying>("isPlaying", Scripted)
      .Method<&Movie::Play>("Play", Scripted)
      .Method<&Movie::Stop>("Stop", Scripted);
}

void RegisterHostTypes(TypeRegistry& registry) {
  registry.Add<Movie, Movie::Skipping>();
}

Movie::Movie() {
  // No other drawable can have a higher order than this.
  sortingOrder = std::numeric_limits<int>::max();
}

Movie::~Movie() = default;

void Movie::Play(const std::string& path, Skipping skipping) {
  Stop();
  const Ref<SceneObject> screen = SceneObject::Create("Movie");
  screen->KeepAcrossScenes();
  // The movie is entered in Cinema before it opens, because Fail relies on Stop, and Stop finds
  // the movie only there.
  const Ref<Movie> movie = World::Get<Cinema>().playing = screen->AddComponent<Movie>();
  movie->path = path.starts_with('/') ? path : World::Get<Device>().streamingFolder + '/' + path;
  try {
    movie->Open(skipping);
  } catch (const std::exception& problem) {
    movie->Fail(problem);
  }
}

bool Movie::IsPlaying() {
  const Ref<Movie> playing = World::Get<Cinema>().playing;
  return playing && playing->IsRunning();
}

void Movie::Stop() {
  // The slot is emptied first, so a further call to Stop during the teardown finds nothing and
  // returns.
  const Ref<Movie> playing = std::exchange(World::Get<Cinema>().playing, nullptr);
  if (!playing) return;
  playing->Owner().SetActive(false);
  Destroy(Ref<SceneObject>(playing->Owner()));
}

void Movie::Open(Skipping skipping) {
  // If this throws, `file` stays null. Draw, OnFrame and OnDisable test for that, and `takePress`
  // has not been touched yet.
  file = std::make_unique<MovieFile>(path);
  startedAt = World::Current().clock.unscaled;
  // The handler is set for Never as well: it then swallows the press without stopping the movie.
  World::Get<Input>().takePress = [skipping] {
    if (skipping == Skipping::OnTouch) Stop();
  };

  std::string sound = file->Sound();
  if (sound.empty()) return;
  const Ref<AudioClip> clip = Owner().Own(std::make_unique<AudioClip>());
  clip->SetFile(std::move(sound), path);
  const Ref<AudioSource> speaker = Owner().AddComponent<AudioSource>();
  speaker->SetClip(clip);
  speaker->Play();
}

void Movie::Draw(DrawList& list, int) {
  if (!file) return;
  const Rect screen = list.GetView().viewport;
  // Black goes over the whole viewport first, so the strips beside a picture of another shape do
  // not show the game.
  list.AddRect({}, screen, kWholeTexture, Color32::From(kBlack), {});
  try {
    const Texture& picture = file->PictureAt(Elapsed());
    list.AddRect({.texture = &picture}, Fitted(picture.Size(), screen), kWholeTexture, {}, {});
  } catch (const std::exception& problem) {
    Fail(problem);
  }
}

void Movie::OnFrame() {
  if (file && Elapsed() >= file->Duration()) Stop();
}

void Movie::OnDisable() {
  Drawable::OnDisable();
  // Only a movie that got its file open can have set the handler, so one that failed earlier
  // leaves it alone.
  if (Input* input = World::Find<Input>(); input && file) input->takePress = nullptr;
}

void Movie::Fail(const std::exception& problem) {
  Log::Error("the movie {} cannot be played: {}", path, problem.what());
  Stop();
}

double Movie::Elapsed() const {
  return World::Current().clock.unscaled - startedAt;
}

}  // namespace velkor
