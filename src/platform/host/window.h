#pragma once

#include <memory>

#include "platform/core/vector.h"

struct SDL_Window;

namespace velkor {

/// A resizable window with an OpenGL ES 3.0 context, which is current for as long as it lives.
class Window {
 public:
  enum class Kind {
    Shown,
    OffScreen,  ///< The context alone; it needs no display.
  };

  /// Throws when there is no display or no such context.
  Window(Kind kind, int width, int height);

  /// Between frames: hands the desktop's events to the world, and keeps `Device` and the desktop
  /// in line with each other.
  void PumpEvents();
  /// Shows what has been drawn, in step with the display.
  void Present();

 private:
  struct Video {
    explicit Video(Kind kind);
    ~Video();
  };

  /// In the desktop's units, which a dense display makes larger than pixels.
  Vector2 Size() const;

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace velkor
