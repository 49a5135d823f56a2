/*
 * Checks a game on a strip of five cells where two picked numbers vanish if they add up to 36,
 * while new pairs arrive over time. It begins with one pair and adds another each second until
 * fewer than two cells are free, the board is cleared or the time is up.
 */
#include "minigames/number_sum/number_sum_game.h"

#include "platform/scene/transform.h"
#include "tests/minigames/minigame_fixture.h"

namespace velkor {
namespace {

constexpr char kPanel[] = R"({
  "NumberSumGame": {
    "x": 5, "y": 1, "width": 50, "startCount": 1, "creatTime": 1, "game": "Board",
    "horLine": "Line", "verLine": "Line", "numPrefab": "Cell", "texGameTime": "Clock"
  },
  "children": [
    {"name": "Board"}, {"name": "Line", "from": "kit:Node"}, {"name": "Clock", "from": "kit:Label"},
    {"name": "Cell", "from": "kit:Label", "children": [{"name": "star"}]}
  ]
})";

class NumberSumGameTest : public MinigameTest {
 protected:
  using Cell = Ref<NumberSumGame::TileNum>;

  std::vector<Cell> Filled() {
    std::vector<Cell> cells = game.GetComponentsInChildren<NumberSumGame::TileNum>();
    // An empty cell holds 0.
    std::erase_if(cells, [](Cell cell) { return cell->num == 0; });
    return cells;
  }

  static bool IsPicked(Cell cell) { return cell->GetTransform().Find("star")->Owner().IsActive(); }

  NumberSumGame& game = *Spawn(kPanel)->GetComponent<NumberSumGame>();
};

TEST_F(NumberSumGameTest, ClearsOnlyTwoCellsThatAddUpAndStopsOnAnEmptyBoard) {
  Step();
  const std::vector<Cell> pair = Filled();
  ASSERT_EQ(pair.at(0)->num + pair.at(1)->num, 36);
  // 18 is half of 36, so the double tap below shows that a cell is not paired with itself. With 17
  // the sum is 35, and the pick moves to the second cell.
  pair[0]->SetNum(18);
  pair[1]->SetNum(17);
  game.SelectTile(pair[0]->Owner());
  game.SelectTile(pair[0]->Owner());
  EXPECT_TRUE(IsPicked(pair[0]));
  game.SelectTile(pair[1]->Owner());
  EXPECT_TRUE(!IsPicked(pair[0]) && IsPicked(pair[1]));
  EXPECT_EQ(game.allEmptyNum.size(), 3u);

  pair[1]->SetNum(18);
  game.SelectTile(pair[0]->Owner());
  EXPECT_EQ(game.allEmptyNum.size(), 5u);
  EXPECT_FALSE(game.gameOver);
  StepSeconds(1.1);
  EXPECT_TRUE(game.gameOver && Filled().empty());
}

TEST_F(NumberSumGameTest, AddsPairsUntilThereIsNoRoomForOne) {
  StepSeconds(1.5);
  // Two at the start and two after one second; the fifth cell cannot take a pair, which ends the
  // game at the next second.
  EXPECT_EQ(Filled().size(), 4u);
  EXPECT_FALSE(game.gameOver);
  StepSeconds(1);
  EXPECT_TRUE(game.gameOver);
}

TEST_F(NumberSumGameTest, TakesNoPairAndNoPickAfterItsTime) {
  game.totalTime = 0.5f;
  StepSeconds(2);
  // The time ran out at 0.5, before the pair due at 1 second.
  ASSERT_EQ(Filled().size(), 2u);
  game.SelectTile(Filled()[0]->Owner());
  EXPECT_FALSE(IsPicked(Filled()[0]));
}

}  // namespace
}  // namespace velkor
