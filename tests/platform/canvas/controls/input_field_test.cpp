/*
 * Types into an input field through simulated keys and taps, and checks the text, the caret and
 * the events. Keys reach the field only between gaining focus, by a tap or Focus, and losing it.
 * The Text component shows just the part that fits the field, while GetText returns the whole.
 */
#include "platform/canvas/controls/input_field.h"

#include <gmock/gmock.h>

#include "platform/canvas/text/text.h"
#include "tests/platform/canvas/canvas_fixture.h"
#include "tests/support/player_input.h"

namespace velkor {
namespace {

// The field spans x from 590 to 690, so a tap here puts the caret before the first character.
constexpr Vector2 kLeftEnd{591, 360};

class InputFieldTest : public CanvasFixture {
 protected:
  InputField& field = Put<InputField>(R"({"RectTransform": {},
      "InputField": {"textComponent": "Text", "placeholder": "Hint"},
      "children": [{"name": "Hint", "RectTransform": {}, "Graphic": {}},
                   {"name": "Text", "RectTransform": {}, "Text": {"fontSize": 20}}]})");
};

TEST_F(InputFieldTest, EditsByCharacterBetweenAClickAndAPressElsewhere) {
  std::vector<std::string> results;
  field.onEndEdit.Subscribe([&](std::string text) { results.push_back(text); });

  // Typed before the field has focus, so it is dropped, as is the "x" after the edit has ended.
  player::Type("x");
  player::Tap(kLeftEnd);
  // The line break is left out, giving "a海盗b". Left and Backspace then remove 盗 as one character,
  // although it takes three bytes.
  player::Type("a海盗\nb");
  player::PressKey(Key::Left);
  player::PressKey(Key::Backspace);
  EXPECT_FALSE(field.placeholder->IsEnabled());

  player::Tap(kLeftEnd);
  player::PressKey(Key::Delete);
  player::Tap({0, 0});
  player::Type("x");
  EXPECT_THAT(results, testing::ElementsAre("海b"));
  EXPECT_EQ(field.textComponent->GetText(), "海b");
  EXPECT_FALSE(SceneObject::Find("Caret"));
}

TEST_F(InputFieldTest, TheLastValidatorAndTheLimitDecide) {
  int asked = 0;
  field.characterLimit = 3;
  // The first validator would refuse everything, but only the answer of the last one counts.
  field.AddValidator([&](auto...) { return ++asked, ""; });
  field.AddValidator([](std::string, int, std::string typed) { return typed == " " ? "" : typed; });

  field.Focus();
  player::Type("a bcd");
  EXPECT_EQ(field.GetText(), "abc");
  // It is still asked about all five characters, even "d", which the limit of 3 then keeps out.
  EXPECT_EQ(asked, 5);
}

TEST_F(InputFieldTest, TheBackKeyThatEndsTheEditingIsNotSeenByTheGame) {
  field.Focus();
  player::Post(Input::KeyEvent{Key::Escape, true});
  EXPECT_FALSE(field.IsFocused());
  EXPECT_FALSE(Input::WasKeyPressed(Key::Escape));
}

TEST_F(InputFieldTest, ALongTextScrollsToKeepTheCaretInView) {
  field.Focus();
  player::Type("abcdefghijklmnopqrstuvwxyz");
  // Only the tail fits, so the caret stands near the right edge, which is at 50. Once Enter ends
  // the editing, the view returns to the start.
  EXPECT_THAT(field.textComponent->GetText(), testing::MatchesRegex("[n-u]+vwxyz"));
  EXPECT_NEAR(SceneObject::Find("Caret")->GetTransform().LocalPosition().x, 42, 8);

  player::PressKey(Key::Enter);
  EXPECT_THAT(field.textComponent->GetText(), testing::MatchesRegex("abcde[f-m]+"));
}

}  // namespace
}  // namespace velkor
