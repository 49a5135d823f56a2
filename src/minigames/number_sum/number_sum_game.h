#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace velkor {

class Text;

/// The number-sum game: the player clears pairs that add up to 36 while new pairs keep coming. It
/// stops, without an end screen, when the time is up or the board is full or empty.
class NumberSumGame : public Component {
 public:
  static void Describe(TypeBuilder<NumberSumGame>& type);

  /// A cell of the board.
  class TileNum : public Component {
   public:
    static void Describe(TypeBuilder<TileNum>& type);

    /// Finds its text and its child "star", and starts empty.
    void Init(int column, int row);
    /// 0 empties and hides the cell.
    void SetNum(int value);
    /// Shows or hides the mark of the pick.
    void Select(bool stage);

    int x = 0;
    int y = 0;
    int num = 0;

   private:
    Ref<Text> texNum;
    Ref<SceneObject> star;
  };

  /// A tap on that cell.
  void SelectTile(SceneObject& selectTile);

  int x = 0;                 ///< Columns.
  int y = 0;                 ///< Rows.
  int width = 0;             ///< From one cell to the next.
  Ref<Transform> game;       ///< The board.
  Ref<SceneObject> horLine;  ///< The upright line that is repeated horizontally.
  Ref<SceneObject> verLine;  ///< The level line that is repeated vertically.
  Ref<SceneObject> numPrefab;
  Ref<Text> texGameTime;
  float totalTime = 120;
  int startCount = 10;  ///< Pairs at the start.
  float creatTime = 3;  ///< Seconds to the next pair; a frame shorter with each.

  bool gameOver = false;
  std::vector<Ref<TileNum>> allEmptyNum;

 private:
  void OnStart() override;
  void OnFrame() override;
  void DrawLines() const;
  void RandomNum(int count);
  bool IsBoardEmpty() const;
  /// Adds a pair every `creatTime`.
  Routine Check();

  Ref<TileNum> tileA;  ///< The first pick.
  float gameTime = 0;  ///< Seconds left.
};

}  // namespace velkor
