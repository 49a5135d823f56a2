#pragma once

#include <string>
#include <vector>

#include "minigames/link/tile.h"
#include "minigames/shared/cell_grid.h"

namespace velkor {

class Image;
class Text;

/// The link puzzle: two tiles with one icon are removed when at most three straight segments
/// through empty cells join them. It is won by clearing the board in time. Scripts poll `win`,
/// `gameOver`, `tileNum` and `gameTime`.
class LinkGame : public Component {
 public:
  static void Describe(TypeBuilder<LinkGame>& type);

  /// How many segments a path has.
  enum class StepType { one, two, three };

  /// Starts a game. The pick, the hinted pair and the clock's warning carry over from the last.
  void Restart();
  /// Deals new icons onto all inner cells.
  void Spawn();
  /// A tap on that cell.
  void SelectTile(SceneObject& selectTile);
  /// Shows the end screen in place of the board.
  void GameOver();
  void HideLine();

  /// Columns and rows, with the ring of empty cells around the tiles. Fixed once it is awake.
  int x = 0;
  int y = 0;
  std::vector<std::string> allIcon;  ///< Sprite names by icon id; at least 17.
  float totalTime = 120;

  Ref<RectTransform> game;      ///< The board.
  Ref<SceneObject> tilePrefab;  ///< An image with the children "mask" and "effect".
  Ref<SceneObject> tileBg;
  std::vector<Ref<RectTransform>> line;  ///< Three segments, pivoted at their left ends.
  Ref<Image> progress;
  Ref<Text> texGameTime;
  Ref<SceneObject> objStart;
  Ref<SceneObject> objGameOver;
  Ref<SceneObject> objFail;
  Ref<SceneObject> objWin;

  int width = 0;  ///< Of a tile, in canvas units.
  bool startGame = false;
  bool gamePause = false;  ///< Stops the clock, but not the taps.
  bool actoSpawn = false;  ///< The reshuffle is running.
  bool gameOver = false;
  bool win = false;
  float gameTime = 0;  ///< Seconds left.
  int tileNum = 0;     ///< Tiles left.

  CellGrid<Ref<Tile>> allTile;  ///< Row 0 is at the bottom.
  Ref<Tile> tileA;              ///< The first pick.
  Ref<Tile> prompt1;            ///< With `prompt2`, the pair that the last search found.
  Ref<Tile> prompt2;
  StepType stepType = StepType::one;  ///< Of the last path test.
  std::vector<Vector3> linePos;       ///< The ends and corners of the path that it found.

 private:
  using Tiles = std::vector<Ref<Tile>>;

  // link_game.cpp: picks, hints and the clock.
  void OnFrame() override;
  void SoundClock();
  void Compare(Tile& tile1, Tile& tile2);
  void RemovePair(Tile& tile1, Tile& tile2);
  void SetHintBlinking(bool isBlinking);
  Routine ShowLine();
  /// Looks for a pair, to hint at later, and reshuffles when there is none.
  Routine Check();

  // link_game_board.cpp: building, dealing and reshuffling.
  void OnWake() override;
  void CreatTile(int column, int row);
  void RequireDealable() const;
  /// Column by column.
  Tiles InnerTiles() const;
  /// Two of each id drawn, enough to fill the board.
  std::vector<int> DrawPairs() const;
  void StartReshuffle(Tiles emptyTile, Tiles fullTile);
  void StopReshuffle();
  Routine Reshuffle(Tiles emptyTile, Tiles fullTile);

  // link_game_paths.cpp. The tests for corners add the points of their path to `linePos`.
  bool FindPath(const Tile& tile1, const Tile& tile2);
  bool CheckX(const Tile& a, const Tile& b) const;
  bool CheckY(const Tile& a, const Tile& b) const;
  bool CheckTwoStep(const Tile& a, const Tile& b);
  bool CheckThreeStep(const Tile& a, const Tile& b);
  /// Records the first pair. Without one, it has sorted all inner cells into the two lists.
  bool CheckGame(Tiles& emptyTile, Tiles& fullTile);

  int spanWith = 0;  ///< From one cell to the next.
  RoutineId reshuffle = 0;
  bool warningSound = false;  ///< The warning has played; it does so once in the panel's life.
  float oldGameTime = 1;      ///< Seconds since the clock last ticked.
};

}  // namespace velkor
