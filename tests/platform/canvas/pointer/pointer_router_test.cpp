/*
 * Checks which objects hear of a pointer's press, move and release, and in what order. Watch
 * subscribes to chosen events of a named object and logs each as "name event"; Heard returns that
 * log and empties it. A press on the card really hits its icon, the only graphic there that takes
 * rays, and the event climbs to the nearest ancestor that handles it. So what a test watches also
 * decides who handles the event.
 */
#include "platform/canvas/pointer/pointer_router.h"

#include <gmock/gmock.h>

#include "platform/canvas/graphic.h"
#include "platform/canvas/pointer/event_trigger.h"
#include "tests/platform/canvas/canvas_fixture.h"
#include "tests/support/player_input.h"

namespace velkor {
namespace {

using enum PointerEventType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vector2 kOnCard{640, 360};
constexpr Vector2 kOnSlot{840, 360};
// No graphic lies here, so a pointer that comes here leaves whatever it was over.
constexpr Vector2 kNowhere{10, 10};

/// A list that holds a card with an icon, and a slot beside it.
class PointerRouterTest : public CanvasFixture {
 protected:
  PointerRouterTest() {
    Put<Graphic>(R"({"RectTransform": {}, "children": [
        {"name": "List", "RectTransform": {}, "children": [
          {"name": "Card", "RectTransform": {}, "children": [
            {"name": "Icon", "RectTransform": {}, "Graphic": {}}]}]},
        {"name": "Slot", "RectTransform": {"anchoredPosition": [200, 0]}, "Graphic": {}}],
        "Graphic": {"raycastTarget": false}})");
  }

  void Watch(const std::string& name, std::initializer_list<PointerEventType> kinds) {
    // An object that already has a trigger keeps it, so it can be watched more than once.
    const auto trigger = SceneObject::Find(name)->GetOrAddComponent<EventTrigger>();
    for (const PointerEventType kind : kinds) {
      // The name and the kind are copied, as both are gone by the time an event arrives.
      trigger->On(kind).Subscribe([=, this](const PointerEventData& data) {
        // Uses the enumerator's value as an index, so the registered values must start at zero and
        // stand in the order of the enum.
        const std::string_view what = TypeOf<PointerEventType>().enumValues[int(kind)].name;
        heard.push_back(name + " " + std::string(what));
        last = data;
      });
    }
  }

  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
  PointerEventData last;
};

TEST_F(PointerRouterTest, TheNearestHandlerIsClickedOnlyWhenReleasedOnItself) {
  Watch("Card", {Down, Up, Click});
  Watch("List", {Down, Click});
  Watch("Slot", {Up, Click});

  player::Tap(kOnCard);
  EXPECT_THAT(Heard(), ElementsAre("Card Down", "Card Up", "Card Click"));
  // The card hears the release although it happens over the slot, but that makes no click. The
  // slot was never pressed, so it hears nothing.
  player::Drag(kOnCard, kOnSlot);
  EXPECT_THAT(Heard(), ElementsAre("Card Down", "Card Up"));
}

TEST_F(PointerRouterTest, ADragOfTheListEndsThePressOfItsCard) {
  Watch("Card", {Up, Click});
  Watch("List", {BeginDrag, Drag, EndDrag});

  player::Press(kOnCard);
  // A move of 6 is still taken for a shaky press; at 12 the drag begins.
  player::Move(kOnCard + Vector2{0, 6});
  EXPECT_THAT(Heard(), IsEmpty());
  player::Move(kOnCard + Vector2{0, 12});
  // The delta covers the whole way from the press, including the 6 that had no effect at first.
  EXPECT_EQ(last.delta, (Vector2{0, 12}));
  player::Release(kOnCard + Vector2{0, 12});
  // The list takes over the drag, so the card is let go early and gets no click.
  EXPECT_THAT(Heard(), ElementsAre("List BeginDrag", "Card Up", "List Drag", "List EndDrag"));
}

TEST_F(PointerRouterTest, ADraggedCardStaysPressedAndIsDroppedBeforeItsDragEnds) {
  Watch("Card", {Up, EndDrag});
  Watch("Slot", {Enter, Drop});

  player::Drag(kOnCard, kOnSlot);
  // Here the card handles the drag itself, so its press lasts until the release. The drop comes
  // before the end of the drag, while the card still counts as dragged.
  EXPECT_THAT(Heard(), ElementsAre("Slot Enter", "Card Up", "Slot Drop", "Card EndDrag"));
  EXPECT_EQ(last.dragged->name, "Card");
}

TEST_F(PointerRouterTest, TheMouseHoversButAFingerLeavesWhenLifted) {
  Watch("Card", {Enter, Exit});
  Watch("List", {Enter});

  player::Tap(kOnCard);
  // Unlike a click, entering is told to the ancestors as well. The mouse stays where it is after
  // the tap, so no exit follows.
  EXPECT_THAT(Heard(), ElementsAre("Card Enter", "List Enter"));
  player::Move(kNowhere);
  EXPECT_THAT(Heard(), ElementsAre("Card Exit"));

  player::Press(kOnCard, 7);
  player::Release(kOnCard, 7);
  EXPECT_THAT(Heard(), ElementsAre("Card Enter", "List Enter", "Card Exit"));
}

TEST_F(PointerRouterTest, FingersAreIndependentAndOutliveWhatTheyHold) {
  Watch("Card", {Click, Drag});
  Watch("Slot", {Click});

  player::Press(kOnCard, 1);
  player::Press(kOnSlot, 2);
  // The card goes while a finger still holds it. The other finger must click as usual, and the
  // later release of the first must reach nobody.
  Destroy(SceneObject::Find("Card"));
  player::Release(kOnSlot, 2);
  player::Release(kNowhere, 1);
  EXPECT_THAT(Heard(), ElementsAre("Slot Click"));
  EXPECT_EQ(last.finger, 1);
}

}  // namespace
}  // namespace velkor
