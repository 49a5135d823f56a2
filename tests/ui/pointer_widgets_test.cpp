/*
 * Plays presses, moves and keys to widgets and compares what their handlers report. Most handlers
 * come from Note, which appends a word to one shared string; Heard hands that string over and
 * empties it, so an expectation covers the reports since the one before, in their order. Some
 * tests call drag handlers directly, or look at the log, at Lua or at the scene instead.
 */
#include "platform/canvas/controls/button.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/scene/device.h"
#include "tests/support/player_input.h"
#include "tests/support/widget_fixture.h"
#include "ui/pointer/hiders.h"
#include "ui/pointer/press_feedback.h"
#include "ui/pointer/skill_card_drag.h"
#include "ui/pointer/ui_drag_item.h"
#include "ui/pointer/yarl_drag.h"
#include "ui/pointer/yarl_event_trigger.h"

namespace velkor {
namespace {

class PointerWidgetsTest : public WidgetTest {
 protected:
  auto Note(std::string word) {
    // Takes any arguments, so that one helper fits handlers of different signatures. It refers to
    // the fixture, which has to outlive the widget's calls.
    return [this, word](auto...) { heard += word + ' '; };
  }
  std::string Heard() { return std::exchange(heard, ""); }

  std::string heard;
};

TEST_F(PointerWidgetsTest, ADragAcrossTheListDropsACopyAndOneAlongItScrolls) {
  const auto drop = Add<YarlDrop>(R"({"RectTransform": {"anchoredPosition": [300, 0]}, "Image": {},
                                      "YarlDrop": {"dropName": "hold"}})");
  const auto drag = Add<YarlDrag>(R"({
    "RectTransform": {}, "ScrollView": {"content": "Item", "horizontal": false, "inertia": false},
    "children": [{"name": "Item", "RectTransform": {"sizeDelta": [100, 400]}, "Image": {}, "YarlDrag": {}}]})");
  drag->initDragHandler = Note("copy");
  drag->dragStart = Note("start");
  drag->dragEnd = Note("end");
  // Receives the name of the drop it ended on, here "hold", which is why that word stands between
  // "enter" and "end".
  drag->callback = [this](std::string name) { heard += name + ' '; };
  drop->enterHandler = Note("enter");

  player::Press(kCentre);
  player::Move(kCentre + Vector2{80, 0});
  player::Move(kCentre + Vector2{300, 0});
  player::Release(kCentre + Vector2{300, 0});
  EXPECT_EQ(Heard(), "copy start enter hold end ");
  // The drop and the list: the copy that was carried is gone again.
  EXPECT_EQ(canvas->GetTransform().ChildCount(), 2);

  player::Drag(kCentre, kCentre + Vector2{0, 30});
  // Along the list there is no "copy" and no drop, and the content follows the pointer by 30
  // units. With inertia off it stays there.
  EXPECT_EQ(Heard(), "start end ");
  EXPECT_FLOAT_EQ(drag->Owner().GetRectTransform().AnchoredPosition().y, 30);
}

TEST_F(PointerWidgetsTest, HoveringWithoutADragOnlyReportsLeaving) {
  const auto drop = Add<YarlDrop>(R"({"RectTransform": {"anchoredPosition": [300, 0]}, "Image": {},
                                      "YarlDrop": {}})");
  drop->enterHandler = Note("enter");
  drop->exitHandler = Note("exit");
  const auto press = Add<PressComponent>(
      R"({"RectTransform": {"anchoredPosition": [-300, 0]}, "Image": {}, "PressComponent": {}})");
  press->onDown = Note("down");
  press->onUp = Note("up");
  const Vector2 onDrop = kCentre + Vector2{300, 0}, onPress = kCentre - Vector2{300, 0};
  player::Move(onDrop);
  player::Move(kCentre);
  // Entering without a drag goes unreported, though the handler is set.
  EXPECT_EQ(Heard(), "exit ");
  // Leaving counts as letting go, pressed or not; the release is reported as well.
  player::Move(onPress);
  player::Move(kCentre);
  player::Press(onPress);
  player::Move(kCentre);
  player::Release(kCentre);
  // The first "up" comes from hovering out without a press. The other three words are the press,
  // the leaving and the release outside.
  EXPECT_EQ(Heard(), "up down up up ");
}

TEST_F(PointerWidgetsTest, OneCardIsDraggedAtATimeUntilItIsGone) {
  const char* hand =
      R"({"RectTransform": {}, "children": [{"name": "Card", "RectTransform": {}, "SkillCardDrag": {}}]})";
  const auto first = Add<SkillCardDrag>(hand);
  const auto second = Add<SkillCardDrag>(hand);
  second->dragEndHandler = [this](Vector2, Vector2 moved) {
    heard += std::to_string(ToInt(moved.y));
  };
  // A whole drag of the second card, from start to end. It is heard as "70", the upward movement,
  // if the card was allowed to move.
  const auto playSecond = [&] {
    second->OnBeginDrag({});
    second->OnDrag({.position = kCentre + Vector2{0, 70}});
    second->OnEndDrag({});
    Step();
    return Heard();
  };
  // This drag gets no end, so the first card keeps the second from starting until it is destroyed.
  first->OnBeginDrag({});
  EXPECT_EQ(playSecond(), "");
  Destroy(first->Owner());
  Step();
  EXPECT_EQ(playSecond(), "70");
  // The two hands. Destroying the first card leaves its hand in place, and no dragged card may
  // stay behind on the canvas.
  EXPECT_EQ(canvas->GetTransform().ChildCount(), 2);
}

TEST_F(PointerWidgetsTest, ALongPressStartsOnceAndRepeatsUntilTheRelease) {
  const auto trigger = Add<YarlEventTrigger>(
      R"({"RectTransform": {}, "Image": {}, "YarlEventTrigger": {"ping": 0.05}})");
  trigger->startLongPressHandler = Note("start");
  trigger->longPressingHandler = Note("hold");
  trigger->pointerUpHandler = Note("up");
  player::Press(kCentre);
  // Five frames are 0.1 s, or two pings of 0.05 s, hence two "hold". The five after the release
  // must add nothing.
  Step(5);
  player::Release(kCentre);
  Step(5);
  EXPECT_EQ(Heard(), "start hold hold up ");
}

TEST_F(PointerWidgetsTest, APopUpHidesOnAPressOutsideWhereItIsNow) {
  const auto popUp = Add<UIClickOutsideHide>(R"({"RectTransform": {}, "UIClickOutsideHide": {}})");
  // Moves the panel after it has started, so an area remembered from then would be out of date.
  // The tap at 200 now falls inside, and the one at the centre outside.
  popUp->GetTransform().Translate({200, 0, 0});
  player::Tap(kCentre + Vector2{200, 0});
  EXPECT_TRUE(popUp->Owner().IsActive());
  player::Tap(kCentre);
  EXPECT_FALSE(popUp->Owner().IsActive());
}

TEST_F(PointerWidgetsTest, ALongHoldHidesTheInterfaceOnce) {
  StartLua("hides = 0; UI = {UIHide = function() hides = hides + 1 end}");
  Spawn(R"({"HideUIControl": {}})");
  player::Press(kCentre);
  StepSeconds(4.9);
  EXPECT_EQ(RunLua("return hides").As<int>(), 0);
  // The hold now lasts 11.9 s, about twice the time it takes to hide, so a count that began afresh
  // under the same press would hide a second time.
  StepSeconds(7);
  EXPECT_EQ(RunLua("return hides").As<int>(), 1);
  player::Release(kCentre);
  Step();
  // A new press starts a new count, and 6 s are enough for it.
  player::Press(kCentre);
  StepSeconds(6);
  EXPECT_EQ(RunLua("return hides").As<int>(), 2);
}

TEST_F(PointerWidgetsTest, ALimitedFieldTakesLettersUntilItsBytesAreUsedUp) {
  const auto field = Add<InputField>(
      R"({"RectTransform": {}, "InputField": {}, "InputFieldLimit": {"limit": 4}})");
  field->Focus();
  player::Type("a +，b海c");
  // The space, the plus and the full-width comma are refused and use up nothing. After a, b and 海
  // the limit is reached, so c is refused although it is a letter.
  EXPECT_EQ(field->GetText(), "ab海");
}

TEST_F(PointerWidgetsTest, AChatPanelRisesAboveTheKeyboardAndComesBack) {
  canvas->AddComponent(*types.Find("CanvasScaler"));
  // Stays set to the end of the test, so it is the end of editing, not a vanishing keyboard, that
  // brings the panel down.
  World::Get<Device>().softKeyboardHeight = 170 + 540;
  const auto field = Add<InputField>(R"({"RectTransform": {}, "InputField": {},
    "ChatViewAdaptMobileKeyBoard": {"_inputField": ".", "adaptPanelRt": "."}})");
  field->Focus();
  Step(3);
  EXPECT_EQ(log.Take(LogLevel::Error, "480    310"), 1);
  // The rise is the difference of the two logged numbers, 480 - 310.
  EXPECT_NEAR(field->Owner().GetRectTransform().AnchoredPosition().y, 170, 0.01);
  field->EndEditing();
  Step(5);
  EXPECT_EQ(field->Owner().GetRectTransform().AnchoredPosition().y, 0);
}

TEST_F(PointerWidgetsTest, APlainDragCarriesACopyWithoutItsButtonToTheDrop) {
  canvas->name = "Canvas";
  Add<Component>(R"({"name": "Hold", "RectTransform": {"anchoredPosition": [300, 0]}, "Image": {},
                   "UIDragDropAcceptenEvent": {}})");
  Add<UIDragItem>(R"({"RectTransform": {}, "Image": {}, "Button": {}, "UIDragItem": {}})");
  player::Press(kCentre);
  player::Move(kCentre + Vector2{300, 10});
  const Ref<SceneObject> copy = UIDragItem::dragGameObject;
  ASSERT_TRUE(copy);
  // The copy sits exactly at the pointer, including the 10 units by which the pointer missed the
  // middle of the target.
  EXPECT_EQ(copy->GetTransform().Position().XY(), (kCentre + Vector2{300, 10}));
  EXPECT_FALSE(copy->GetComponent<Button>());
  player::Release(kCentre + Vector2{300, 10});
  // The reference itself was not reset; it turns false because the release destroyed the object.
  EXPECT_FALSE(copy);
  EXPECT_EQ(log.Take(LogLevel::Info, "OnDrop--->Hold"), 1);
}

}  // namespace

}  // namespace velkor
