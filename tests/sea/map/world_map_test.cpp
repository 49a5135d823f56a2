/*
 * Checks zooming, dragging and pinching on the world map, which shows detailed tiles when zoomed
 * all the way in and an overview image otherwise. The map opens on the tiles, and the first zoom
 * out just fades the overview back in; input changes the scale once that fade is over. Tests that
 * need another scale therefore spend one scroll and 0.6 seconds first.
 */
#include "platform/canvas/image.h"
#include "platform/canvas/pointer/pointer_handlers.h"
#include "platform/scene/rect_transform.h"
#include "sea/map/world_map/ui_map.h"
#include "tests/support/player_input.h"
#include "tests/support/sea_fixture.h"

namespace velkor {
namespace {

class WorldMapTest : public SeaTest {
 protected:
  WorldMapTest() {
    map = Spawn(R"({"RectTransform": {}, "UIMap": {"rootMap": "Tiles", "boxMap": "Frame",
                                                   "imgMap": "Overview"},
      "children": [{"name": "Tiles", "RectTransform": {}}, {"name": "Frame", "RectTransform": {}},
                   {"name": "Overview", "Image": {},
                    "RectTransform": {"sizeDelta": [4096, 4096]}}]})")
              ->GetComponent<UIMap>();
    // It opens zoomed all the way in, with the overview faded out.
    StepSeconds(0.6);
  }

  RectTransform& Overview() const { return map->imgMap->Owner().GetRectTransform(); }
  float Scale() const { return Overview().LocalScale().x; }

  // This hides the sea map of the same name that the base fixture holds.
  Ref<UIMap> map;
};

TEST_F(WorldMapTest, ZoomingOutOfTheTilesFirstBringsBackTheOverview) {
  ASSERT_FLOAT_EQ(Scale(), 3.09f);
  map->Scroll(-0.25f);
  EXPECT_FLOAT_EQ(Scale(), 3.09f);
  StepSeconds(0.2);
  map->Scroll(-0.25f);  // Ignored while the overview fades in.
  EXPECT_FLOAT_EQ(Scale(), 3.09f);

  // Together with the 0.2 seconds above, this outlasts the fade, and the next scroll counts in
  // full: 3.09 - 0.25 = 2.84.
  StepSeconds(0.4);
  map->Scroll(-0.25f);
  EXPECT_FLOAT_EQ(Scale(), 2.84f);
}

TEST_F(WorldMapTest, ADragKeepsTheScreenCovered) {
  map->Scroll(-0.25f);
  StepSeconds(0.6);
  map->Scroll(-2.09f);
  ASSERT_NEAR(Scale(), 1, 1e-5);

  PointerEventData drag;
  drag.delta = {5000, -5000};
  map->OnDrag(drag);
  const Vector2 centre = Overview().AnchoredPosition();
  // The image is 4096 wide, so its left edge lies 2048 * scale from its centre. However far it is
  // dragged, that edge stops at the screen's left border at -568, and the top edge at 320.
  EXPECT_NEAR(centre.x - 2048 * Scale(), -568, 0.01f);
  EXPECT_NEAR(centre.y + 2048 * Scale(), 320, 0.01f);
}

TEST_F(WorldMapTest, APinchZoomsAStepAFrameOnceBothFingersAreDown) {
  map->Scroll(-0.25f);
  StepSeconds(0.6);
  map->Scroll(-0.5f);
  ASSERT_FLOAT_EQ(Scale(), 2.59f);

  player::Press({100, 100}, 1);
  player::Press({200, 100}, 2);
  // The second finger merely sets the starting distance of 100.
  EXPECT_FLOAT_EQ(Scale(), 2.59f);
  player::Move({300, 100}, 2);
  EXPECT_FLOAT_EQ(Scale(), 2.84f);
  player::Move({290, 100}, 2);
  // Closing by 10 pixels takes off the same 0.25 that opening by 100 added, so just the direction
  // matters.
  EXPECT_FLOAT_EQ(Scale(), 2.59f);
  player::Release({290, 100}, 2);
  player::Release({100, 100}, 1);
}

}  // namespace

}  // namespace velkor
