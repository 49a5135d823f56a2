/*
 * Feeds hand-made SDL events to PostInput and reads them back through Input after a step. It
 * checks the conversion to screen pixels, the dropping of duplicates and the mapping of keys.
 */
#include "platform/host/sdl_input.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_touch.h>

#include "platform/input/input.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

/// Half the screen's pixels each way, as on a dense display.
constexpr Vector2 kWindowSize{640, 360};

using SdlInputTest = WorldTest;

TEST_F(SdlInputTest, TheMouseAndFingersArriveOnceEachInScreenPixels) {
  SDL_Event mouse{};
  mouse.button.type = SDL_MOUSEBUTTONDOWN;
  mouse.button.button = SDL_BUTTON_LEFT;
  mouse.button.x = 100;
  mouse.button.y = 10;
  SDL_Event finger{};
  finger.tfinger.type = SDL_FINGERDOWN;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.75f;
  SDL_Event fingerAsMouse = mouse;
  // SDL can repeat a touch as a mouse event with this id. Letting it through would make three
  // touches out of two.
  fingerAsMouse.button.which = SDL_TOUCH_MOUSEID;
  fingerAsMouse.button.x = 320;

  for (const SDL_Event& event : {finger, fingerAsMouse, mouse})
    PostInput(event, kWindowSize);
  Step();
  ASSERT_EQ(Input::Touches().size(), 2u);
  // SDL counts y downwards and Input upwards. The finger's fractions of 1280 by 720 give 640 and
  // 720 - 540 = 180; the mouse is doubled to 200 and 720 - 20 = 700.
  EXPECT_EQ(Input::Touches()[0].position, (Vector2{640, 180}));
  EXPECT_EQ(Input::Touches()[1].position, (Vector2{200, 700}));
}

TEST_F(SdlInputTest, KeysArriveByName) {
  for (const SDL_Keycode code : {SDLK_AC_BACK, SDLK_w, SDLK_F1}) {
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    PostInput(event, kWindowSize);
  }
  Step();
  EXPECT_TRUE(Input::WasKeyPressed(Key::Escape));
  EXPECT_TRUE(Input::IsKeyHeld(Key::W));
  // The back key arrives as Escape; F1 adds no keystroke.
  EXPECT_EQ(Input::Keystrokes().size(), 2u);
}

}  // namespace
}  // namespace velkor
