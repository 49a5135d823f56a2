/*
 * Spawns the puzzle panel from a JSON text and plays it by calling the game's own methods, with no
 * pointer input. TurnAll puts the cells on a known side and Tap hands the game the object of one
 * cell. The tests then read the stages directly, or the end panels after a Step.
 */
#include "minigames/picture_puzzle/picture_puzzle_game.h"

#include "platform/canvas/text/text.h"
#include "tests/minigames/minigame_fixture.h"

namespace velkor {
namespace {

constexpr char kPanel[] = R"({
  "PicturePuzzleGame": {
    "game": ".", "picturePrefab": "Cell", "texGameTime": "Clock",
    "objGameOver": "End", "objFail": "Fail", "objWin": "Win"
  },
  "children": [
    {"name": "Cell", "PuzzlePicture": {"img1": "A", "img2": "B"},
     "children": [{"name": "A", "from": "kit:Picture"}, {"name": "B", "from": "kit:Picture"}]},
    {"name": "Clock", "from": "kit:Label"}, {"name": "End"}, {"name": "Fail"}, {"name": "Win"}
  ]
})";

class PicturePuzzleGameTest : public MinigameTest {
 protected:
  PicturePuzzleGameTest() {
    // The panel is already spawned by the initializer of game below, so both lists have their 16
    // entries before the first Step.
    game.img1.resize(16);
    game.img2.resize(16);
    Step();
  }

  void TurnAll(int side) {
    for (const Ref<PuzzlePicture> cell : game.allPicture) {
      cell->SetStage(side);
    }
  }

  void Tap(int column, int row) { game.SelectPicture(game.allPicture.At(column, row)->Owner()); }

  PicturePuzzleGame& game = *Spawn(kPanel)->GetComponent<PicturePuzzleGame>();
};

TEST_F(PicturePuzzleGameTest, ATapFlipsTheCellAndItsNeighbours) {
  // From stage 0, counting stage 1 counts the flips: the corner (3, 3) and two neighbours make 3,
  // the edge (0, 2) gives 4, the inner (1, 1) gives 5.
  for (const auto& [column, row, flipped] : {std::tuple(3, 3, 3), {0, 2, 4}, {1, 1, 5}}) {
    TurnAll(0);
    Tap(column, row);
    EXPECT_EQ(std::ranges::count(game.allPicture, 1, &PuzzlePicture::stage), flipped);
  }
}

TEST_F(PicturePuzzleGameTest, EitherSideWins) {
  for (const int side : {0, 1}) {
    game.Restart();
    TurnAll(side);
    Tap(2, 1);
    Step();
    EXPECT_FALSE(game.objGameOver->IsActive());
    // The same tap again undoes the first, so the cells match once more and the game is won.
    Tap(2, 1);
    Step();
    EXPECT_TRUE(game.objGameOver->IsActive() && game.objWin->IsActive());
    EXPECT_FALSE(game.objFail->IsActive());
    EXPECT_EQ(game.texGameTime->GetText(), "0");
  }
}

}  // namespace
}  // namespace velkor
