#pragma once

#include "platform/render/drawable.h"

namespace velkor {

class MovieFile;

/// A movie that covers the screen, on black, and takes all touches while it plays. It follows the
/// world's unscaled clock; the game's frames go on beneath it.
class Movie : public Drawable {
 public:
  static void Describe(TypeBuilder<Movie>& type);

  enum class Skipping { Never, OnTouch };

  Movie();
  ~Movie() override;

  /// Replaces the one that is playing. A relative path starts in the streaming folder. A file that
  /// cannot be played is logged.
  static void Play(const std::string& path, Skipping skipping);
  static bool IsPlaying();
  static void Stop();

  bool IsOverlay() const override { return true; }
  void Draw(DrawList& list, int pass) override;

 private:
  void OnFrame() override;
  void OnDisable() override;
  void Open(Skipping skipping);
  void Fail(const std::exception& problem);
  double Elapsed() const;

  std::string path;
  std::unique_ptr<MovieFile> file;
  double startedAt = 0;
};

void Describe(TypeBuilder<Movie::Skipping>& type);

void RegisterHostTypes(TypeRegistry& registry);

}  // namespace velkor
