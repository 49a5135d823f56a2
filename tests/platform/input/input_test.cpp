/*
 * Posts raw pointer, key and text events and checks what each World step makes of them. Events
 * wait until the next step, and a press and its release are spread over two steps so that neither
 * is lost to code that looks once a frame.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

using Pointer = Input::PointerEvent;

class InputTest : public testing::Test {
 protected:
  void Step() { world.Step(Time::kFixedStep); }

  World world;
};

TEST_F(InputTest, AClickWithinOneFrameIsSeenToBeginAndToEnd) {
  Input::Post(Pointer{Pointer::Press, {10, 20}});
  Input::Post(Pointer{Pointer::Move, {12, 20}});
  Input::Post(Pointer{Pointer::Release, {15, 20}});

  Step();
  EXPECT_TRUE(Input::WasPressed());
  EXPECT_EQ(Input::Touches().at(0).position, (Vector2{10, 20}));

  // The release was held back for this step. Its delta covers the move as well: 15 - 10 = 5.
  Step();
  EXPECT_FALSE(Input::IsPressed());
  EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::Touches().at(0).delta, (Vector2{5, 0}));

  Step();
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_EQ(Input::PointerPosition(), (Vector2{15, 20}));
}

TEST_F(InputTest, ANewFingerTakesTheLowestFreeIndex) {
  Input::Post(Pointer{Pointer::Press, {1, 1}, 70});
  Input::Post(Pointer{Pointer::Press, {2, 2}, 71});
  Input::Post(Pointer{Pointer::Release, {1, 1}, 70});
  // The first step begins both touches and the second ends the one with id 70, which frees index 0
  // for the next press.
  Step();
  Step();
  Input::Post(Pointer{Pointer::Press, {3, 3}, 72});
  Step();

  ASSERT_EQ(Input::Touches().size(), 2u);
  // Touches are listed by age, not by index, so the older finger 1 comes before the new finger 0.
  EXPECT_EQ(Input::Touches()[0].finger, 1);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::Touches()[1].finger, 0);
}

TEST_F(InputTest, AKeyIsPressedOnceButRepeatsAsAKeystroke) {
  Input::Post(Input::KeyEvent{Key::Backspace, true});
  Step();
  EXPECT_TRUE(Input::WasKeyPressed(Key::Backspace));

  Input::Post(Input::TextEvent{"a"});
  // A second key-down without a release between is a repeat: it adds a keystroke, but not a new
  // press. Text and keys share one list in the order posted.
  Input::Post(Input::KeyEvent{Key::Backspace, true});
  Step();
  EXPECT_FALSE(Input::WasKeyPressed(Key::Backspace));
  EXPECT_TRUE(Input::IsKeyHeld(Key::Backspace));
  ASSERT_EQ(Input::Keystrokes().size(), 2u);
  EXPECT_EQ(Input::Keystrokes()[1].key, Key::Backspace);

  Input::Post(Input::KeyEvent{Key::Backspace, false});
  Step();
  EXPECT_FALSE(Input::IsKeyHeld(Key::Backspace));
}

}  // namespace
}  // namespace velkor
