/*
 * Checks which cell a click on the treasure grid reports to Lua. The fixture defines an Event in
 * Lua whose Call records its arguments. TapAt turns a place on the canvas into a pointer position
 * and runs the click, and Heard reads the records back as one text.
 */
#include "minigames/treasure/ui_treasure.h"

#include "platform/render/camera.h"
#include "tests/minigames/minigame_fixture.h"
#include "tests/support/player_input.h"

namespace velkor {
namespace {

/// A world canvas seen straight on, with three cells of 100 units in a row and one hidden.
constexpr char kPanel[] = R"({
  "children": [
    {"name": "Eye", "Transform": {"localPosition": [0, 0, -10]},
     "Camera": {"orthographic": true, "orthographicSize": 360}},
    {"name": "Panel", "RectTransform": {}, "Canvas": {"mode": "World", "worldCamera": "/Eye"},
     "UITreasure": {"cellNode": "Cells"},
     "children": [{"name": "Cells", "RectTransform": {}, "children": [
       {"name": "Left", "RectTransform": {"anchoredPosition": [-100, 0]},
        "SeaTreasureCell": {}, "RectCollider": {"size": [100, 100]}},
       {"name": "Buried", "active": false, "SeaTreasureCell": {}, "RectCollider": {"size": [100, 100]}},
       {"name": "Middle", "RectTransform": {}, "SeaTreasureCell": {},
        "children": [{"name": "Right", "RectTransform": {"anchoredPosition": [100, 0]},
                      "SeaTreasureCell": {}, "RectCollider": {"size": [100, 100]}}]}]}]}]})";

class UITreasureTest : public MinigameTest {
 protected:
  // The script goes to the base class, so Event exists before the members below spawn the panel.
  UITreasureTest()
      : MinigameTest(R"(
      heard = {}
      Event = {Call = function(type, name) table.insert(heard, type .. " " .. name) end})") {
    Step();
  }

  /// Points at that place of the canvas and lets the grid's control run.
  void TapAt(Vector3 place) {
    player::Move(root->GetComponentInChildren<Camera>()->WorldToScreenPoint(place).XY());
    treasure->SeaTreasureCellClick();
  }

  std::string Heard() { return RunLua("return table.concat(heard, ', ')").As<std::string>(); }

  // This must stay declared before treasure, whose initializer searches it.
  Ref<SceneObject> root = Spawn(kPanel);
  Ref<UITreasure> treasure = root->GetComponentInChildren<UITreasure>();
};

TEST_F(UITreasureTest, TellsTheIndexOfTheActiveCellUnderThePointer) {
  TapAt({100, 0, 0});
  TapAt({-100, 30, 0});
  // Middle has no collider, so nothing is hit here, nor at the next place, which lies above the
  // row.
  TapAt({0, 0, 0});
  TapAt({0, 200, 0});
  // Left, Middle and Right count as 0, 1 and 2. Buried is inactive and takes no index, while
  // Middle takes one although it cannot be hit.
  EXPECT_EQ(Heard(), "TreasureCellClick 2, TreasureCellClick 0");
}

}  // namespace
}  // namespace velkor
