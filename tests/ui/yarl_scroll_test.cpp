/*
 * Drives a recycling scroll list with rows 40 units tall and checks which rows are active, where
 * they sit and which indexes its handler was asked to fill. Moving the content reuses items and
 * advances at most five rows a call, while Refresh lays the rows out afresh from the current
 * position. Tests therefore repeat moves or call Refresh before they expect the final rows. The
 * fixture's handler records each filled index, and Rows reads the result back from the scene.
 */
#include "ui/scroll/yarl_scroll.h"
#include <map>
#include "tests/support/widget_fixture.h"

namespace velkor {
namespace {

using testing::ElementsAre;

class YarlScrollTest : public WidgetTest {
 protected:
  // The body runs after the member initializers, so the list declared further down already exists
  // here.
  YarlScrollTest() {
    list->renderHandler = [this](int index, auto, int) { filled.push_back(index); };
  }

  /// The rows that are shown, each checked to be in its place.
  std::vector<int> Rows() {
    // Items are named "item" plus their index, so "item12" gives 12. Inactive children are passed
    // over, and since recycling leaves the children in no set order, the result is sorted.
    std::vector<int> rows;
    for (const Ref<Transform> item : list->content->Children()) {
      if (!item->Owner().IsActive()) continue;
      rows.push_back(std::stoi(item->Owner().name.substr(4)));
      EXPECT_EQ(item->AsRect()->AnchoredPosition().y, -40 * rows.back());
    }
    std::ranges::sort(rows);
    return rows;
  }

  // The content hangs from the top edge, so a growing y scrolls down: at 410 the first row is 410
  // / 40 = 10, rounded down.
  Ref<YarlScroll> list = Add<YarlScroll>(R"({
    "RectTransform": {}, "YarlVertialScroll": {"content": "Content"},
    "children": [{"name": "Content", "RectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]},
                  "children": [{"name": "Row", "RectTransform": {"sizeDelta": [100, 40]}}]}]})");
  std::vector<int> filled;
};

TEST_F(YarlScrollTest, RecyclesRowsAndCatchesUpFiveAMove) {
  list->SetCount(1000);
  EXPECT_THAT(Rows(), ElementsAre(0, 1, 2));
  list->SetContentPosition({0, 410.004f});
  EXPECT_THAT(Rows(), ElementsAre(5, 6, 7));
  list->SetContentPosition({0, 410.004f});
  EXPECT_THAT(Rows(), ElementsAre(10, 11, 12));
  // The position is rounded, which drops the 0.004.
  EXPECT_FLOAT_EQ(list->content->AnchoredPosition().y, 410);
  // The template and three reused items, however far the list has moved.
  EXPECT_EQ(list->content->ChildCount(), 1 + 3);
  // Three fills from SetCount and five from each of the two moves.
  EXPECT_EQ(filled.size(), 13);
}

TEST_F(YarlScrollTest, JumpsGlidesAndRestartsWhenItShrinks) {
  list->SetCount(1000);
  list->SwitchPosition({0, 20000});
  list->Refresh();
  EXPECT_THAT(Rows(), ElementsAre(500, 501, 502));
  // The glide ends at 19810 / 40 = 495.25, so row 495 is the first in view.
  list->Scroll({0, 19810}, 0.2f);
  StepSeconds(0.3);
  EXPECT_THAT(Rows(), ElementsAre(495, 496, 497));
  list->SetCountAndPos(2, {});
  EXPECT_THAT(Rows(), ElementsAre(0, 1));
  list->SetCount(0);
  EXPECT_THAT(Rows(), ElementsAre());
}

TEST_F(YarlScrollTest, AJumpKeepsTheLastRowUntilTheNextRefresh) {
  list->SetCount(1000);
  list->SwitchPosition({0, 20000});
  filled.clear();
  // The tail still ends at row 2, whose item has not moved.
  list->SetContentPosition({0, 20000});
  // The move goes on from row 2 and fills the next five, although the content already stands at
  // row 500.
  EXPECT_THAT(filled, ElementsAre(3, 4, 5, 6, 7));
  list->Refresh();
  EXPECT_THAT(Rows(), ElementsAre(500, 501, 502));
}

TEST_F(YarlScrollTest, AGlideAlongARowIgnoresTheOtherAxis) {
  list = Add<YarlScroll>(R"({"RectTransform": {}, "YarlHorizontalScroll": {"content": "Content"},
    "children": [{"name": "Content", "RectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5]},
                  "children": [{"name": "Cell", "RectTransform": {"sizeDelta": [40, 100]}}]}]})");
  list->SetCount(1000);
  // Content moves left to show later cells, hence the negative x. The y of 3000 must neither move
  // the content nor change the glide.
  list->Scroll({-400, 3000}, 0.2f);
  StepSeconds(0.1);
  EXPECT_GT(list->content->AnchoredPosition().x, -400);
  StepSeconds(0.2);
  EXPECT_NEAR(list->content->AnchoredPosition().x, -400, 0.01);
  EXPECT_EQ(list->content->AnchoredPosition().y, 0);
}

TEST_F(YarlScrollTest, AHandlerMayChangeTheCount) {
  list->renderHandler = [this](int index, auto, int) {
    // SetCount is called again while the outer SetCount is still filling rows. With a count of 1
    // there is no index 1 left, so the nesting ends there.
    if (index == 1) list->SetCount(1);
  };
  list->SetCount(10);
  Step();
  EXPECT_THAT(Rows(), ElementsAre(0));
}

TEST_F(YarlScrollTest, ShowsNothingWithoutATemplate) {
  list = Add<YarlScroll>(R"({"RectTransform": {}, "YarlHorizontalScroll": {"content": "Content"},
                             "children": [{"name": "Content", "RectTransform": {}}]})");
  list->SetCount(5);
  EXPECT_THAT(Rows(), ElementsAre());
}

TEST_F(YarlScrollTest, PullingPastEitherEndKeepsOneRowAndMakesNoneBeyond) {
  std::map<const RectTransform*, int> pools;
  list->renderHandler = [&](int index, Ref<RectTransform> tf, int pool) {
    filled.push_back(index);
    EXPECT_EQ(tf->Owner().name, "item" + std::to_string(index));
    // The first call for an item stores its pool number, and later calls must bring the same one.
    EXPECT_EQ(pools.try_emplace(&*tf, pool).first->second, pool) << "row " << index;
  };
  list->SetCount(10);
  list->SetContentPosition({0, -500});
  EXPECT_THAT(Rows(), ElementsAre(0));
  // Ten rows end at 400, far short of 2000. Five moves are more than enough at five rows each, and
  // the last row must remain.
  for (int move = 0; move < 5; ++move)
    list->SetContentPosition({0, 2000});
  EXPECT_THAT(Rows(), ElementsAre(9));
  for (int move = 0; move < 5; ++move)
    list->SetContentPosition({0, 0});
  EXPECT_THAT(Rows(), ElementsAre(0, 1, 2));
  EXPECT_EQ(std::ranges::min(filled), 0);
  EXPECT_EQ(std::ranges::max(filled), 9);
}

}  // namespace

}  // namespace velkor
