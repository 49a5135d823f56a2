/*
 * Opens an SDL window with an OpenGL ES context and connects it to the world. The members are
 * built in the order video, window, context and destroyed in reverse, so each outlives what
 * depends on it. PumpEvents brings Device up to date and posts the waiting events, and Present
 * swaps the buffers. What SDL cannot set up during construction is thrown as an Error with its
 * reason.
 */
#include "platform/host/window.h"

#include <SDL.h>

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/host/sdl_input.h"
#include "platform/scene/device.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

constexpr const char* kTitle = "Velkor";
constexpr int kSmallestSide = 160;
constexpr int kDepthBits = 24;

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  // A variable that is set but empty counts as not set.
  return value && *value;
}

/// Left to itself, SDL would settle for a window that nobody can see.
void ChooseDisplay() {
  if (IsSet("SDL_VIDEODRIVER")) return;
  std::vector<std::string> drivers;
  if (IsSet("DISPLAY")) drivers.emplace_back("x11");
  if (IsSet("WAYLAND_DISPLAY")) drivers.emplace_back("wayland");
  if (drivers.empty()) throw Error("there is no display to open the window on: DISPLAY is not set");
  // SDL tries the drivers in the order of the list, so x11 goes before wayland when both are
  // there.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, Join(drivers, ",").c_str());
}

SDL_Window* OpenWindow(int width, int height) {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);

  SDL_Window* window =
      SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw Error("the window cannot be opened: {}", SDL_GetError());
  SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
  return window;
}

}  // namespace

Window::Video::Video(Kind kind) {
  // SDL otherwise turns the screen saver off when video starts. From then on PumpEvents decides,
  // as Device asks.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (kind == Kind::OffScreen) {
    // The override priority beats an SDL_VIDEODRIVER from the environment, which an ordinary hint
    // would not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the request to quit.
  } else {
    ChooseDisplay();
  }
  // When this throws, the destructor does not run, so a start that failed is not matched by a
  // quit.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw Error("there is no display to open the window on: {}", SDL_GetError());
  }
}

Window::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Kind kind, int width, int height)
    : video(kind),
      window(OpenWindow(width, height), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
  if (!context) throw Error("OpenGL ES 3.0 is not available: {}", SDL_GetError());
  // This acts on the current context, which SDL_GL_CreateContext has just set. Off screen there is
  // no display to keep step with.
  if (kind == Kind::Shown) SDL_GL_SetSwapInterval(1);
}

void Window::PumpEvents() {
  auto& device = World::Get<Device>();
  SDL_PumpEvents();
  // The size is read after pumping, so that it includes a resize that has just come in. PostInput
  // scales positions by this size and by the window's, and both have to be of the same moment.
  SDL_GL_GetDrawableSize(window.get(), &device.width, &device.height);
  (device.keepsScreenAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();

  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) World::Current().RequestQuit();
    // A quit event comes through here as well, and PostInput ignores it.
    PostInput(event, Size());
  }
}

void Window::Present() {
  SDL_GL_SwapWindow(window.get());
}

Vector2 Window::Size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace velkor

#ifdef __SANITIZE_ADDRESS__
// What the graphics driver keeps in its globals would count as leaked once it is unloaded, so under
// the leak checker no library ever is.
extern "C" int dlclose(void*) {
  // Zero reports success, so the caller carries on as if the library were gone.
  return 0;
}
#endif
