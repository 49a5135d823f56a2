/*
 * Runs a game of clearing pairs that add up to 36. RandomNum deals numbers in matching pairs,
 * SelectTile clears a pair and returns its cells, and the Check routine keeps adding pairs at a
 * shrinking interval. These share allEmptyNum, which must list exactly the cells whose num is 0.
 * OnFrame runs the clock; gameOver, set by a full or empty board or by the clock, stops taps,
 * routine and clock alike.
 */
#include "minigames/number_sum/number_sum_game.h"

#include <algorithm>

#include "minigames/shared/game_panel.h"
#include "minigames/shared/lots.h"
#include "platform/canvas/text/text.h"
#include "platform/core/type_builder.h"
#include "platform/scene/time.h"

namespace velkor {
namespace {

constexpr int kSum = 36;
constexpr float kShortestInterval = 0.8f;

}  // namespace

void NumberSumGame::TileNum::Describe(TypeBuilder<TileNum>& type) {
  type.Base<Component>();
}

void NumberSumGame::TileNum::Init(int column, int row) {
  x = column;
  y = row;
  texNum = GetComponentInChildren<Text>();
  star = GamePanel::Child(*this, "star");
  // SetNum(0) uses both the text and the star, so they must be found first.
  SetNum(0);
}

void NumberSumGame::TileNum::SetNum(int value) {
  num = value;
  GamePanel::ShowByScale(Owner(), num != 0);
  if (num == 0) Select(false);
  texNum->SetText(std::to_string(num));
}

void NumberSumGame::TileNum::Select(bool stage) {
  star->SetActive(stage);
}

void NumberSumGame::Describe(TypeBuilder<NumberSumGame>& type) {
  type.Base<Component>()
      .Field<&NumberSumGame::x>("x", Stored)
      .Field<&NumberSumGame::y>("y", Stored)
      .Field<&NumberSumGame::width>("width", Stored)
      .Field<&NumberSumGame::game>("game", Stored)
      .Field<&NumberSumGame::horLine>("horLine", Stored)
      .Field<&NumberSumGame::verLine>("verLine", Stored)
      .Field<&NumberSumGame::numPrefab>("numPrefab", Stored)
      .Field<&NumberSumGame::texGameTime>("texGameTime", Stored)
      .Field<&NumberSumGame::totalTime>("totalTime", Stored)
      .Field<&NumberSumGame::startCount>("startCount", Stored)
      .Field<&NumberSumGame::creatTime>("creatTime", Stored)
      .Method<&NumberSumGame::SelectTile>("SelectTile", Named);
}

void NumberSumGame::OnStart() {
  GamePanel::RequireBoardSize(*this, x, y, 1);
  DrawLines();
  for (int column = 0; column < x; ++column) {
    for (int row = 0; row < y; ++row) {
      const Vector2 place = Vector2{column - (x - 1) / 2.0f, row - (y - 1) / 2.0f} * width;
      const Ref<TileNum> cell =
          GamePanel::AddCopy(*numPrefab, *game, place).AddComponent<TileNum>();
      cell->Init(column, row);
      allEmptyNum.push_back(cell);
    }
  }
  gameTime = totalTime;
  RandomNum(startCount);
  StartRoutine(Check());
}

void NumberSumGame::DrawLines() const {
  const float pitch = static_cast<float>(width);
  RectTransform& level = verLine->GetRectTransform();
  RectTransform& upright = horLine->GetRectTransform();
  level.SetSize({x * pitch, level.Size().y});
  upright.SetSize({upright.Size().x, y * pitch});

  // Four columns need five lines: at a pitch of 100 they lie at -200 to 200, between cells centred
  // at -150 to 150.
  for (int index = 0; index <= x; ++index) {
    GamePanel::AddCopy(*horLine, *game, {(index - x / 2.0f) * pitch, 0});
  }
  for (int index = 0; index <= y; ++index) {
    GamePanel::AddCopy(*verLine, *game, {0, (index - y / 2.0f) * pitch});
  }
}

void NumberSumGame::RandomNum(int count) {
  for (int pair = 0; pair < count && allEmptyNum.size() > 1; ++pair) {
    const Ref<TileNum> first = Lots::Take(allEmptyNum);
    const Ref<TileNum> second = Lots::Take(allEmptyNum);
    // Draws 1 to 35, which keeps the partner in 1 to 35 too; a 0 would mean an empty cell.
    first->SetNum(Random::Range(1, kSum));
    second->SetNum(kSum - first->num);
  }
  if (allEmptyNum.empty() || IsBoardEmpty()) gameOver = true;
}

bool NumberSumGame::IsBoardEmpty() const {
  return std::ssize(allEmptyNum) == x * y;
}

void NumberSumGame::SelectTile(SceneObject& selectTile) {
  if (gameOver) return;
  const Ref<TileNum> tileB = GamePanel::Required<TileNum>(selectTile);
  // Without the identity test, tapping an 18 twice would clear it alone.
  if (tileA && tileA != tileB && tileA->num + tileB->num == kSum) {
    for (const Ref<TileNum> cell : {tileA, tileB}) {
      cell->SetNum(0);
      allEmptyNum.push_back(cell);
    }
    tileA = nullptr;
    return;
  }
  if (tileA) tileA->Select(false);
  tileA = tileB;
  tileA->Select(true);
}

Routine NumberSumGame::Check() {
  co_await NextFrame();
  while (!gameOver) {
    // Clamped before each wait, so the shrinking interval stops at 0.8 seconds.
    creatTime = std::max(kShortestInterval, creatTime);
    co_await Seconds(creatTime);
    // An odd number of cells can leave one that no pair fits, hence 1 and not 0. Time may also
    // have run out during the wait, in which case no pair is added.
    if (allEmptyNum.size() <= 1 || IsBoardEmpty()) gameOver = true;
    if (!gameOver) RandomNum(1);
    creatTime -= Time::Delta();
  }
}

void NumberSumGame::OnFrame() {
  // Once the game is over the clock keeps its last value, which is still shown each frame.
  if (!gameOver) gameTime -= Time::Delta();
  if (gameTime < 0) {
    gameTime = 0;
    gameOver = true;
  }
  GamePanel::ShowSeconds(*texGameTime, gameTime);
}

}  // namespace velkor
