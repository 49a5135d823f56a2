/*
 * Scrolls a column by drag, wheel and normalized position, and checks where it comes to rest.
 * Input moves the content at once, while gliding and springing back need frames to pass.
 */
#include "platform/canvas/controls/scroll_view.h"

#include "tests/platform/canvas/canvas_fixture.h"
#include "tests/support/player_input.h"

namespace velkor {
namespace {

constexpr Vector2 kMiddle{640, 360};

/// A column of 1000 behind a view of 200, so its position runs from 0 to 800.
class ScrollViewTest : public CanvasFixture {
 protected:
  // Grows as the content moves up: 0 shows its top, and 800 its bottom.
  float Position() const { return view.content->AnchoredPosition().y; }

  ScrollView& view = Put<ScrollView>(R"({"RectTransform": {"sizeDelta": [200, 200]}, "Graphic": {},
      "ScrollView": {"content": "Content", "horizontal": false},
      "children": [{"name": "Content", "RectTransform":
          {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 1000]}}]})");
};

TEST_F(ScrollViewTest, FollowsADragOnItsAxisAndGlidesUntilGrabbed) {
  player::Press(kMiddle);
  player::Move(kMiddle + Vector2{30, 50});
  // The 30 sideways are ignored, as horizontal scrolling is off.
  EXPECT_EQ(view.content->AnchoredPosition(), (Vector2{0, 50}));

  player::Release(kMiddle + Vector2{30, 50});
  Step(5);
  // The tap grabs the gliding content and leaves it no speed, so the next five frames must not
  // move it.
  player::Tap(kMiddle);
  const float grabbedAt = Position();
  EXPECT_GT(grabbedAt, 70);
  Step(5);
  EXPECT_EQ(Position(), grabbedAt);
}

TEST_F(ScrollViewTest, GivesAtItsEdgeAndSpringsBackOnlyWhenElastic) {
  // A pull of 100 beyond the top edge moves the content by less than that.
  player::Drag(kMiddle, kMiddle - Vector2{0, 100});
  EXPECT_LT(Position(), -10);
  EXPECT_GT(Position(), -100);
  StepSeconds(2);
  EXPECT_NEAR(Position(), 0, 0.01f);
  EXPECT_EQ(view.velocity, Vector2());

  view.movement = ScrollMovement::Clamped;
  // The pull ends 10 short of the end; what speed is left must stop exactly at 800.
  player::Drag(kMiddle, kMiddle + Vector2{0, 790});
  Step(3);
  EXPECT_NEAR(Position(), 800, 0.01f);
}

TEST_F(ScrollViewTest, TheWheelScrollsAsFarAsTheEdges) {
  player::TurnWheel(kMiddle, 1);
  EXPECT_EQ(Position(), 0);
  player::TurnWheel(kMiddle, -100);
  EXPECT_EQ(Position(), 800);
  EXPECT_EQ(view.NormalizedPosition().y, 0);

  // Normalized y counts from the bottom, so 0.75 is (1 - 0.75) * 800 = 200.
  view.SetNormalizedPosition({0, 0.75f});
  EXPECT_EQ(Position(), 200);
}

TEST_F(ScrollViewTest, ShortContentRestsAtItsPivotsEdge) {
  view.SetNormalizedPosition({0, 0});
  // Scrolled to the end, the content shrinks to less than the view, and must come back to its
  // upper edge.
  view.content->SetSizeDelta({0, 50});
  StepSeconds(2);
  EXPECT_NEAR(Position(), 0, 0.01f);
}

}  // namespace
}  // namespace velkor
