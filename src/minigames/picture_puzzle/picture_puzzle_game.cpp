/*
 * Runs a 4 by 4 flip puzzle against a 30-second clock. Press is the one move, turning a cell and
 * its neighbours; Spawn uses it to scramble the board and SelectPicture to answer a tap, and only
 * the tap is followed by CheckGame. End records the result, and OnFrame brings up the end screen
 * on seeing gameOver. Restart needs the cells that OnStart builds.
 */
#include "minigames/picture_puzzle/picture_puzzle_game.h"

#include <algorithm>

#include "minigames/shared/game_panel.h"
#include "minigames/shared/lots.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"
#include "platform/render/sprite.h"
#include "platform/scene/time.h"

namespace velkor {
namespace {

constexpr int kCells = PicturePuzzleGame::kSide * PicturePuzzleGame::kSide;
constexpr float kGameSeconds = 30;
constexpr int kFewestPresses = 3;
constexpr int kMostPresses = 4;

}  // namespace

void PuzzlePicture::Describe(TypeBuilder<PuzzlePicture>& type) {
  type.Base<Component>()
      .Field<&PuzzlePicture::img1>("img1", Stored)
      .Field<&PuzzlePicture::img2>("img2", Stored);
}

void PuzzlePicture::SetStage(int side) {
  stage = side;
  img1->Owner().SetActive(stage == 0);
  img2->Owner().SetActive(stage == 1);
}

void PicturePuzzleGame::Describe(TypeBuilder<PicturePuzzleGame>& type) {
  type.Base<Component>()
      .Field<&PicturePuzzleGame::picturePrefab>("picturePrefab", Stored)
      .Field<&PicturePuzzleGame::game>("game", Stored)
      .Field<&PicturePuzzleGame::img1>("img1", Stored)
      .Field<&PicturePuzzleGame::img2>("img2", Stored)
      .Field<&PicturePuzzleGame::texGameTime>("texGameTime", Stored)
      .Field<&PicturePuzzleGame::objGameOver>("objGameOver", Stored)
      .Field<&PicturePuzzleGame::objFail>("objFail", Stored)
      .Field<&PicturePuzzleGame::objWin>("objWin", Stored)
      .Method<&PicturePuzzleGame::Restart>("Restart", Named)
      .Method<&PicturePuzzleGame::SelectPicture>("SelectPicture", Named);
}

void PicturePuzzleGame::OnStart() {
  // Further sprites are ignored, but fewer would make the loop below read past the end.
  if (std::ssize(img1) < kCells || std::ssize(img2) < kCells) {
    throw Error("PicturePuzzleGame: img1 and img2 need {} sprites each", kCells);
  }
  for (int index = 0; index < kCells; ++index) {
    auto& cell = GamePanel::Required<PuzzlePicture>(GamePanel::AddCopy(*picturePrefab, *game));
    cell.img1->SetSprite(img1[index]);
    cell.img2->SetSprite(img2[index]);
    cell.index = index;
    // Index 6 becomes column 2 of row 1.
    cell.x = index % kSide;
    cell.y = index / kSide;
    cell.SetStage(0);
    allPicture.At(cell.x, cell.y) = cell;
  }
  picturePrefab->SetActive(false);
  Restart();
}

void PicturePuzzleGame::Restart() {
  gameTime = kGameSeconds;
  objGameOver->SetActive(false);
  // Left true, it would make the next OnFrame show the end screen again and zero the clock.
  gameOver = false;
  Spawn();
}

void PicturePuzzleGame::Spawn() {
  std::vector<int> candidates = Lots::Numbered(0, kCells - 1);  // Never the last cell.
  for (int presses = Random::Range(kFewestPresses, kMostPresses + 1); presses > 0; --presses) {
    // Each cell is taken at most once, since a second press on it would undo the first.
    const int index = Lots::Take(candidates);
    Press(index % kSide, index / kSide);
  }
}

void PicturePuzzleGame::Press(int column, int row) {
  const auto flip = [this](int x, int y) {
    // Neighbours off the board are passed over, so a corner press turns 3 cells, an edge press 4
    // and an inner one 5.
    if (!allPicture.Contains(x, y)) return;
    PuzzlePicture& cell = *allPicture.At(x, y);
    cell.SetStage(1 - cell.stage);
  };
  flip(column, row);
  for (const CellStep step : kCellSteps) {
    flip(column + step.x, row + step.y);
  }
}

void PicturePuzzleGame::SelectPicture(SceneObject& selectTile) {
  const auto& cell = GamePanel::Required<PuzzlePicture>(selectTile);
  Press(cell.x, cell.y);
  CheckGame();
}

void PicturePuzzleGame::CheckGame() {
  int turned = 0;
  for (const Ref<PuzzlePicture> cell : allPicture) {
    turned += cell->stage;
  }
  // The stages are 0 or 1, so their sum is 0 when all show img1 and 16 when all show img2.
  if (turned != 0 && turned != kCells) return;
  Log::Info("game over ");
  End(true);
}

void PicturePuzzleGame::End(bool isWon) {
  gameOver = true;
  objFail->SetActive(!isWon);
  objWin->SetActive(isWon);
}

void PicturePuzzleGame::OnFrame() {
  if (gameOver) {
    objGameOver->SetActive(true);
    gameTime = 0;
    texGameTime->SetText(FormatNumber(gameTime));
    return;
  }
  // The clamp makes the time end at exactly 0, which the comparison below relies on.
  gameTime = std::max(0.0f, gameTime - Time::Delta());
  // The end screen follows in the next frame, when gameOver is seen above.
  if (gameTime == 0) End(false);
  GamePanel::ShowSeconds(*texGameTime, gameTime);
}

}  // namespace velkor
