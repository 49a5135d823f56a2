#pragma once

#include <vector>

#include "minigames/shared/cell_grid.h"
#include "platform/scene/component.h"

namespace velkor {

class Image;
class Sprite;
class Text;

/// A cell of the flip puzzle, which shows one of its two images.
class PuzzlePicture : public Component {
 public:
  static void Describe(TypeBuilder<PuzzlePicture>& type);

  /// 0 shows `img1`, and 1 `img2`.
  void SetStage(int side);

  Ref<Image> img1;
  Ref<Image> img2;

  int stage = 0;
  int index = 0;  ///< Counted row by row.
  int x = 0;
  int y = 0;
};

/// The flip puzzle: a tap turns a cell and its four neighbours over, and all cells must show the
/// same side within 30 seconds. It goes on taking taps after its end, so an end screen should cover
/// the board.
class PicturePuzzleGame : public Component {
 public:
  static void Describe(TypeBuilder<PicturePuzzleGame>& type);

  static constexpr int kSide = 4;

  /// Scrambles the board as it lies, solved or not, and starts the clock.
  void Restart();
  /// A tap on that cell.
  void SelectPicture(SceneObject& selectTile);

  Ref<SceneObject> picturePrefab;  ///< With a `PuzzlePicture`.
  Ref<Transform> game;             ///< The board, whose layout puts four cells to a row.
  std::vector<Ref<Sprite>> img1;   ///< The first side of each cell, by its index.
  std::vector<Ref<Sprite>> img2;
  Ref<Text> texGameTime;
  Ref<SceneObject> objGameOver;
  Ref<SceneObject> objFail;
  Ref<SceneObject> objWin;

  CellGrid<Ref<PuzzlePicture>> allPicture{kSide, kSide};

 private:
  void OnStart() override;
  void OnFrame() override;
  void Spawn();
  void Press(int column, int row);
  void CheckGame();
  void End(bool isWon);

  float gameTime = 0;  ///< Seconds left.
  bool gameOver = false;
};

}  // namespace velkor
