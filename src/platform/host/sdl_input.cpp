/*
 * Translates SDL's events into those that Input queues. PostInput chooses by type: buttons and
 * motion go through PostMouse, fingers through PostFinger and keys through PostKey, while wheel
 * and text are posted directly. Mouse and finger positions are both rescaled to the device's
 * pixels, with y pointing up, so they arrive in the same coordinates. Nothing takes effect here;
 * Input applies the queue in its own phase.
 */
#include "platform/host/sdl_input.h"

#include <SDL.h>

#include <memory>

#include "platform/input/input.h"
#include "platform/scene/device.h"

namespace velkor {
namespace {

using Pointer = Input::PointerEvent;

// Several codes may share one key. A code that is neither here nor a letter becomes Key::None,
// which Input drops.
constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

/// `at` is measured from the upper left of something of size `extent` that covers the screen.
Vector2 ToScreen(Vector2 at, Vector2 extent) {
  const Vector2 screen = World::Get<Device>().ScreenSize();
  // In a window of 800 by 600 on a screen of 1600 by 1200, (200, 150) becomes (400, 1200 - 300) =
  // (400, 900).
  return {at.x * screen.x / extent.x, screen.y - at.y * screen.y / extent.y};
}

// SDL also reports each finger as a mouse, and can report the mouse as a finger.

template <class MouseEvent>
void PostMouse(Pointer::Action action, const MouseEvent& mouse, Vector2 windowSize) {
  // Without this test a finger would begin two touches, one of its own and one as the mouse.
  if (mouse.which == SDL_TOUCH_MOUSEID) return;
  const Vector2 at{static_cast<float>(mouse.x), static_cast<float>(mouse.y)};
  Input::Post(Pointer{action, ToScreen(at, windowSize)});
}

void PostFinger(Pointer::Action action, const SDL_TouchFingerEvent& finger) {
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  // SDL gives finger positions as fractions of the window, hence the extent of 1 by 1.
  Input::Post(Pointer{action, ToScreen({finger.x, finger.y}, {1, 1}), finger.fingerId});
}

void PostKey(const SDL_KeyboardEvent& event) {
  const bool isDown = event.type == SDL_KEYDOWN;
  // A paste arrives as text in place of the press of V, so a text field does not get both.
  if (isDown && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
    const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
    if (pasted) Input::Post(Input::TextEvent{pasted.get()});
    return;
  }

  // SDL's codes for letters are the lower-case characters, whether or not Shift is held, which is
  // the range LetterKey expects.
  Key key = LetterKey(event.keysym.sym);
  for (const auto& [code, named] : kNamedKeys) {
    if (code == event.keysym.sym) key = named;
  }
  Input::Post(Input::KeyEvent{key, isDown});
}

}  // namespace

void PostInput(const SDL_Event& event, Vector2 windowSize) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return PostMouse(event.type == SDL_MOUSEBUTTONDOWN ? Pointer::Press : Pointer::Release,
                       event.button, windowSize);
    case SDL_MOUSEMOTION:
      // Motion is posted with no button held too; Input then moves the pointer without a touch.
      return PostMouse(Pointer::Move, event.motion, windowSize);
    case SDL_MOUSEWHEEL:
      return Input::Post(Input::WheelEvent{event.wheel.preciseY});
    case SDL_FINGERDOWN:
      return PostFinger(Pointer::Press, event.tfinger);
    case SDL_FINGERMOTION:
      return PostFinger(Pointer::Move, event.tfinger);
    case SDL_FINGERUP:
      return PostFinger(Pointer::Release, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return PostKey(event.key);
    case SDL_TEXTINPUT:
      return Input::Post(Input::TextEvent{event.text.text});
  }
}

}  // namespace velkor
