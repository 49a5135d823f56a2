/*
 * Lays out rows, columns and grids and checks the resulting boxes. Each test spawns a group with
 * its children, calls Step so that the layout runs, and compares boxes measured from the group's
 * upper left corner, with y downwards.
 */
#include "platform/canvas/layout/layout_element.h"
#include "platform/canvas/text/text.h"
#include "tests/platform/canvas/canvas_fixture.h"

namespace velkor {
namespace {

using LayoutTest = CanvasFixture;

/// Its left and top edges from its parent's upper left corner, and its size.
std::array<float, 4> BoxOf(const Transform& parent, std::string_view path) {
  // Offsets count from the anchors, so the result holds for children anchored at the upper left
  // corner, as those placed by a group are.
  const RectTransform& rect = parent.Find(path)->Owner().GetRectTransform();
  return {rect.OffsetMin().x, -rect.OffsetMax().y, rect.Size().x, rect.Size().y};
}

using Box = std::array<float, 4>;

TEST_F(LayoutTest, ARowSharesOutItsRoom) {
  auto& row = Put<RectTransform>(R"({"RectTransform": {"sizeDelta": [330, 120]},
      "HorizontalLayoutGroup": {"padding": [10, 0, 10, 0], "spacing": 10, "controlWidth": true,
                                "childAlignment": "MiddleLeft"}, "children": [
      {"name": "A", "RectTransform": {}, "LayoutElement": {"minWidth": 20, "preferredWidth": 100}},
      {"name": "Loose", "RectTransform": {}, "LayoutElement": {"ignoreLayout": true}},
      {"name": "B", "RectTransform": {}, "LayoutElement": {"minWidth": 50, "flexibleWidth": 1}}]})");
  Step();
  // Of 330, padding takes 20 and spacing 10. "A" gets its preferred 100, and the flexible "B" the
  // other 200. "Loose" takes neither room nor spacing. Heights aren't controlled, so 100 is
  // centred in 120, at 10.
  EXPECT_EQ(BoxOf(row, "A"), (Box{10, 10, 100, 100}));
  EXPECT_EQ(BoxOf(row, "B"), (Box{120, 10, 200, 100}));

  row.SetSizeDelta({140, 120});
  Step();
  // Now 110 are left. The minimums take 20 + 50, and the remaining 40 go to "A", which is still
  // below its preferred width.
  EXPECT_EQ(BoxOf(row, "A"), (Box{10, 10, 60, 100}));

  row.Find("A")->Owner().SetActive(false);
  Step();
  // An inactive child gives up its spacing too, so "B" gets all of 140 - 20.
  EXPECT_EQ(BoxOf(row, "B"), (Box{10, 10, 120, 100}));
}

TEST_F(LayoutTest, NestedGroupsGrowWithWrappedTextInOneFrame) {
  auto& list = Put<RectTransform>(R"({"RectTransform": {}, "ContentSizeFitter": {"fitHeight": true},
      "VerticalLayoutGroup": {"controlWidth": true, "controlHeight": true}, "children": [
      {"name": "Bubble", "RectTransform": {}, "VerticalLayoutGroup": {"padding": [5, 5, 5, 5],
          "controlWidth": true, "controlHeight": true},
       "children": [{"name": "Words", "RectTransform": {}, "Text": {"text": "Aye"}}]},
      {"name": "Next", "RectTransform": {}, "LayoutElement": {"preferredHeight": 30}}]})");
  Step();
  Text& text = *list.GetComponentInChildren<Text>();
  // Taken while the text is a single line, as the unit for the heights below.
  const float line = text.preferredHeight();

  text.SetText("Weigh anchor, hoist the mizzen");
  // One frame must be enough for the new line count to pass from the text through the bubble to
  // the list.
  Step();
  EXPECT_EQ(text.GetRect().width, 90);
  EXPECT_EQ(text.Generator().Lines().size(), 3);
  // The text has 100 - 5 - 5 = 90 to wrap in. The bubble is three lines plus 10 of padding high,
  // and "Next" adds 30 to the list.
  EXPECT_NEAR(BoxOf(list, "Next")[1], 3 * line + 10, 0.01f);
  EXPECT_NEAR(list.Size().y, 3 * line + 40, 0.01f);
}

TEST_F(LayoutTest, AGridWrapsAtItsWidth) {
  auto& grid = Put<RectTransform>(R"({"RectTransform": {"sizeDelta": [100, 0]},
      "GridLayoutGroup": {"cellSize": [40, 30], "spacing": [10, 5], "childAlignment": "UpperCenter"},
      "ContentSizeFitter": {"fitHeight": true}})");
  for (const char* name : {"A", "B", "C"}) {
    SceneObject::CreateRect(name, grid);
  }
  Step();
  // Two cells and their gap take 90 of 100, so a third doesn't fit, and the 10 left over are split
  // into 5 on each side. "C" starts under "A" instead of being centred alone.
  EXPECT_EQ(BoxOf(grid, "B"), (Box{55, 0, 40, 30}));
  EXPECT_EQ(BoxOf(grid, "C"), (Box{5, 35, 40, 30}));
  EXPECT_EQ(grid.Size().y, 65);
}

}  // namespace
}  // namespace velkor
