/*
 * Checks a sliding-number game on a 4 x 4 board whose cells hold exponents, so merging two equal
 * numbers adds one. `Lay` clears the board and sets one line, a swipe is passed in as a drag, and
 * the result is read first from `targetNum` and, once time has been stepped, from `num`.
 */
#include "minigames/number/number_game.h"

#include "platform/scene/rect_transform.h"
#include "tests/minigames/minigame_fixture.h"

namespace velkor {
namespace {

constexpr char kPanel[] = R"({
  "NumberGame": {"game": ".", "dragArea": ".", "tilePrefab": "Cell", "width": 100},
  "children": [
    {"name": "Cell", "from": "kit:Node",
     "children": [{"name": "imgNum", "from": "kit:Picture"}, {"name": "texNum", "from": "kit:Label"}]}
  ]
})";

/// Exponents, from the left or from the bottom.
using Line = std::array<int, 4>;

class NumberGameTest : public MinigameTest {
 protected:
  Number& At(int index, bool isRow) {
    return isRow ? *game.allNum.At(index, 0) : *game.allNum.At(0, index);
  }

  /// Empties the board but for its first row or column.
  void Lay(const Line& line, bool isRow) {
    for (const Ref<Number> cell : game.allNum) {
      // Both fields are set, so the board is at rest and no earlier result carries over.
      cell->targetNum = cell->num = 0;
    }
    for (int index = 0; index < 4; ++index) {
      At(index, isRow).targetNum = At(index, isRow).num = line[index];
    }
  }

  int CountNumbers() {
    return std::ranges::count_if(game.allNum, [](Ref<Number> cell) { return cell->num > 0; });
  }

  NumberGame& game = *Spawn(kPanel)->GetComponent<NumberGame>();
};

TEST_F(NumberGameTest, ASwipeSlidesAndMergesOnceAndAddsANumberIfAnythingMoved) {
  struct Case {
    Line before;
    Vector2 swipe;
    Line after;
  };
  // In {1, 1, 2, 0} the merged 2 does not merge again with the 2 beside it. The swipe {3, 3} is a
  // tie and counts as vertical.
  const Case cases[] = {
      {{1, 1, 1, 1}, {5, 1}, {0, 0, 2, 2}},  {{1, 1, 2, 0}, {5, 0}, {0, 0, 2, 2}},
      {{2, 1, 1, 0}, {-5, 0}, {2, 2, 0, 0}}, {{1, 0, 1, 1}, {3, 3}, {0, 0, 1, 2}},
      {{0, 3, 0, 3}, {0, -5}, {4, 0, 0, 0}}, {{1, 2, 0, 0}, {-5, 0}, {1, 2, 0, 0}},
  };
  Step();
  for (const auto& [before, swipe, after] : cases) {
    SCOPED_TRACE(testing::PrintToString(before));
    const bool isRow = std::abs(swipe.x) > std::abs(swipe.y);
    Lay(before, isRow);
    game.OnBeginDrag({.delta = swipe});
    // A swipe during a slide is ignored. When nothing moved, the opposite swipe would be a real
    // move, so it is not sent.
    if (before != after) game.OnBeginDrag({.delta = -swipe});  // Dropped.
    for (int index = 0; index < 4; ++index) {
      EXPECT_EQ(At(index, isRow).targetNum, after[index]);
    }

    StepSeconds(0.3);
    // For {0, 0, 2, 2} this is 4 - 2 + 1 = 3, the one being the added number.
    EXPECT_EQ(CountNumbers(), 4 - std::ranges::count(after, 0) + (before != after));
    EXPECT_EQ(At(0, isRow).Owner().GetRectTransform().AnchoredPosition(), (Vector2{-150, -150}));
  }
}

TEST_F(NumberGameTest, RefusesMoreStartingNumbersThanCells) {
  // Set before the first frame, which places the starting numbers.
  game.startMax = 18;
  Step();
  EXPECT_EQ(log.Take(LogLevel::Exception, "more numbers than the 16 cells"), 1);
}

}  // namespace
}  // namespace velkor
