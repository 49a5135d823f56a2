/*
 * Drives buttons, toggles, sliders and immediate buttons with simulated pointer input, and checks
 * both the events they send and what they show. Subscribers record the values before the input
 * starts. Events arrive during the player calls themselves, while a button's tint is given frames
 * to settle.
 */
#include <gmock/gmock.h>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/controls/immediate_buttons.h"
#include "platform/canvas/controls/slider.h"
#include "platform/canvas/controls/toggle.h"
#include "platform/canvas/graphic.h"
#include "tests/platform/canvas/canvas_fixture.h"
#include "tests/support/player_input.h"

namespace velkor {
namespace {

constexpr Vector2 kMiddle{640, 360};

using ControlsTest = CanvasFixture;

TEST_F(ControlsTest, AButtonLooksPressedAndMakesItsCallsUnlessSwitchedOff) {
  auto& button = Put<Button>(R"({"RectTransform": {}, "Graphic": {}, "CanvasGroup": {},
      "Button": {"calls": [{"target": "Help", "method": "SetAsLastSibling"}]},
      "children": [{"name": "Help"}, {"name": "Other"}]})");
  int clicks = 0;
  button.onClick.Subscribe([&] { ++clicks; });
  const Color& tint = button.GetComponent<Graphic>()->tint;

  player::Press(kMiddle);
  // Twenty frames give the tint time to reach the pressed colour.
  Step(20);
  EXPECT_NEAR(tint.r, button.pressedColor.r, 1e-3f);
  player::Release(kMiddle);
  EXPECT_EQ(clicks, 1);
  // The call set up in the template ran with the click: "Help" moved from index 0 to 1, behind
  // "Other".
  EXPECT_EQ(SceneObject::Find("Help")->GetTransform().SiblingIndex(), 1);

  button.GetComponent<CanvasGroup>()->interactable = false;
  Step(20);
  player::Tap(kMiddle);
  EXPECT_NEAR(tint.a, button.disabledColor.a, 1e-3f);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AToggleFlipsAndShowsItsMark) {
  auto& toggle = Put<Toggle>(R"({"RectTransform": {}, "Toggle": {"isOn": true, "checkMark": "Tick"},
      "children": [{"name": "Tick", "RectTransform": {}, "Graphic": {}}]})");
  std::vector<bool> values;
  toggle.onValueChanged.Subscribe([&](bool on) { values.push_back(on); });

  player::Tap(kMiddle);
  EXPECT_EQ(toggle.checkMark->tint.a, 0);
  player::Tap(kMiddle);
  // The second tap has already switched it on, so this changes nothing and sends no event.
  toggle.SetOn(true);
  EXPECT_THAT(values, testing::ElementsAre(false, true));
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
  auto& slider = Put<Slider>(R"({"RectTransform": {"sizeDelta": [200, 20]}, "Graphic": {},
      "Slider": {"value": 15, "minValue": 10, "maxValue": 30, "wholeNumbers": true, "fillRect": "Fill"},
      "children": [{"name": "Fill", "RectTransform": {"sizeDelta": [0, 20]}}]})");
  // The value 15 is a quarter of the way from 10 to 30, and a quarter of 200 is 50.
  EXPECT_FLOAT_EQ(slider.fillRect->Size().x, 50);
  std::vector<float> values;
  slider.onValueChanged.Subscribe([&](float value) { values.push_back(value); });

  // The track spans x from 540 to 740. The press at 692 is 152 / 200 = 0.76 of the way, so 10 +
  // 0.76 * 20 = 25.2, rounded to 25. The drag then leaves the track and stops at 30.
  player::Drag(kMiddle + Vector2{52, 0}, {2000, 0});
  EXPECT_FLOAT_EQ(slider.fillRect->Size().x, 200);
  // 99 is clamped to 30, which is the current value, so no event follows. NaN becomes the minimum,
  // 10, and the last tap finds the slider switched off.
  slider.SetValue(99);
  slider.SetValue(std::nanf(""));
  slider.interactable = false;
  player::Tap(kMiddle);
  EXPECT_THAT(values, testing::ElementsAre(25, 30, 10));
}

TEST_F(ControlsTest, AnImmediateButtonLastsWhileItIsAskedFor) {
  // A point near the upper left corner of the screen, on the first immediate button.
  constexpr Vector2 kOnIt{30, 695};
  EXPECT_FALSE(ImmediateButtons::Show("Export"));
  player::Press(kOnIt);
  EXPECT_FALSE(ImmediateButtons::Show("Export"));
  player::Release(kOnIt);
  // The click is reported by the first Show after the release, not by the press.
  EXPECT_TRUE(ImmediateButtons::Show("Export"));

  // Nobody asks for the button during these frames, so it is removed.
  Step(2);
  EXPECT_FALSE(SceneObject::Find("Export"));
}

TEST_F(ControlsTest, ImmediateButtonsStandInTheOrderTheyAreAskedFor) {
  const auto topOf = [](const char* label) {
    return SceneObject::Find(label)->GetRectTransform().AnchoredPosition().y;
  };
  // The buttons of the first round still stand when the second asks in reverse order, so existing
  // ones must change places.
  for (const auto& labels : {std::vector{"Export", "Draw"}, std::vector{"Draw", "Export"}}) {
    for (const char* label : labels) {
      ImmediateButtons::Show(label);
    }
    Step();
    EXPECT_GT(topOf(labels[0]), topOf(labels[1])) << labels[0] << " first";
  }
}

}  // namespace
}  // namespace velkor
