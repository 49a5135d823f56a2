/*
 * Runs the rounds: picks, hints, the line over a removed pair and the clock. `SelectTile` keeps a
 * first pick in `tileA` and hands the second to `Compare`, which removes the two when a path joins
 * them. A removal that leaves tiles starts `Check` anew, which either finds the next pair to hint
 * at or has the board reshuffled. Clearing the board and running out of time both set `gameOver`
 * before they call `GameOver`, and `Check` tests that flag after each wait.
 */
#include "minigames/link/link_game.h"

#include "minigames/shared/game_panel.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/core/math.h"
#include "platform/core/type_builder.h"
#include "platform/scene/time.h"

namespace velkor {
namespace {

constexpr char kCheckRoutine[] = "Check";
constexpr char kLineRoutine[] = "ShowLine";

constexpr float kLineSeconds = 0.2f;
constexpr float kSearchDelay = 0.5f;
constexpr float kHintDelay = 10;
constexpr float kWarningSeconds = 30;
constexpr float kTickingSeconds = 10;

}  // namespace

void LinkGame::Describe(TypeBuilder<LinkGame>& type) {
  type.Base<Component>()
      .Field<&LinkGame::x>("x", Stored | Scripted)
      .Field<&LinkGame::y>("y", Stored | Scripted)
      .Field<&LinkGame::allIcon>("allIcon", Stored | Scripted)
      .Field<&LinkGame::totalTime>("totalTime", Stored | Scripted)
      .Field<&LinkGame::game>("game", Stored | Scripted)
      .Field<&LinkGame::tilePrefab>("tilePrefab", Stored | Scripted)
      .Field<&LinkGame::tileBg>("tileBg", Stored | Scripted)
      .Field<&LinkGame::line>("line", Stored | Scripted)
      .Field<&LinkGame::progress>("progress", Stored | Scripted)
      .Field<&LinkGame::texGameTime>("texGameTime", Stored | Scripted)
      .Field<&LinkGame::objStart>("objStart", Stored | Scripted)
      .Field<&LinkGame::objGameOver>("objGameOver", Stored | Scripted)
      .Field<&LinkGame::objFail>("objFail", Stored | Scripted)
      .Field<&LinkGame::objWin>("objWin", Stored | Scripted)
      .Field<&LinkGame::width>("width", Scripted)
      .Field<&LinkGame::startGame>("startGame", Scripted)
      .Field<&LinkGame::gamePause>("gamePause", Scripted)
      .Field<&LinkGame::actoSpawn>("actoSpawn", Scripted)
      .Field<&LinkGame::gameOver>("gameOver", Scripted)
      .Field<&LinkGame::win>("win", Scripted)
      .Field<&LinkGame::gameTime>("gameTime", Scripted)
      .Field<&LinkGame::tileNum>("tileNum", Scripted)
      .Method<&LinkGame::Restart>("Restart", Scripted)
      .Method<&LinkGame::Spawn>("Spawn", Scripted)
      .Method<&LinkGame::SelectTile>("SelectTile", Scripted)
      .Method<&LinkGame::GameOver>("GameOver", Scripted)
      .Method<&LinkGame::HideLine>("HideLine", Scripted);
}

void LinkGame::Restart() {
  Spawn();  // First, so that a board that cannot be dealt does not start the clock.
  gameOver = false;
  startGame = true;
  win = false;
  gameTime = totalTime;
  objStart->SetActive(false);
  objGameOver->SetActive(false);
  game->Owner().SetActive(true);
  HideLine();
  StartRoutine(Check(), kCheckRoutine);
}

void LinkGame::GameOver() {
  objGameOver->SetActive(true);
  objFail->SetActive(!win);
  objWin->SetActive(win);
  game->Owner().SetActive(false);
}

void LinkGame::SelectTile(SceneObject& selectTile) {
  GamePanel::PlaySound("SE_game_click");
  Tile& tile = GamePanel::Required<Tile>(selectTile);
  if (actoSpawn || !tile.active) return;

  tile.SetTileTexture(Tile::Look::Picked);
  if (tileA) return Compare(*tileA, tile);
  tileA = tile;
  // Picking one of the hinted tiles ends the hint for both.
  if (tileA == prompt1 || tileA == prompt2) SetHintBlinking(false);
}

void LinkGame::Compare(Tile& tile1, Tile& tile2) {
  if (FindPath(tile1, tile2)) return RemovePair(tile1, tile2);
  tile1.SetTileTexture(Tile::Look::Normal);
  // Without a path, a second tap on the same tile drops the pick. A different tile already shows
  // as picked and becomes the new first pick.
  tileA = &tile1 == &tile2 ? nullptr : &tile2;
}

void LinkGame::RemovePair(Tile& tile1, Tile& tile2) {
  tile1.Del();
  tile2.Del();
  tileA = nullptr;
  // An earlier line's routine would otherwise hide the new line too soon.
  StopRoutine(kLineRoutine);
  StartRoutine(ShowLine(), kLineRoutine);
  GamePanel::PlaySound("SE_game_remove");
  tileNum = ToInt(tileNum - 2.0);
  // Has to come before the two are cleared, since it does nothing without them.
  SetHintBlinking(false);
  prompt1 = prompt2 = nullptr;

  if (tileNum <= 0) {
    // Set before `GameOver`, which chooses the end screen by it.
    win = true;
    gameOver = true;
    return GameOver();
  }
  StopReshuffle();
  StopRoutine(kCheckRoutine);
  // Starting over makes the wait for a hint count from the latest removal.
  StartRoutine(Check(), kCheckRoutine);
}

void LinkGame::SetHintBlinking(bool isBlinking) {
  if (!prompt1 || !prompt2) return;
  prompt1->SetPrompt(isBlinking);
  prompt2->SetPrompt(isBlinking);
}

Routine LinkGame::ShowLine() {
  // Four points need three segments. Adding 1 on the left avoids subtracting from an unsigned
  // size, which would wrap for an empty path.
  if (line.size() + 1 < linePos.size()) throw Error("LinkGame: line has too few segments");
  // The line before may have had more segments than this one.
  HideLine();
  for (size_t k = 0; k + 1 < linePos.size(); ++k) {
    RectTransform& segment = *line[k];
    const Vector3 span = linePos[k + 1] - linePos[k];
    segment.SetAnchoredPosition(linePos[k].XY());
    segment.SetSize({span.Length(), segment.Size().y});
    // Turns the segment about its left end, which sits on the first point: a span straight up
    // gives 90 degrees. The length was set above, and the thickness kept.
    segment.SetLocalEulerAngles({0, 0, std::atan2(span.y, span.x) * kRadToDeg});
    segment.Owner().SetActive(true);
  }
  co_await Seconds(kLineSeconds);
  HideLine();
}

void LinkGame::HideLine() {
  for (const Ref<RectTransform> segment : line) {
    segment->Owner().SetActive(false);
  }
}

Routine LinkGame::Check() {
  co_await Seconds(kSearchDelay);
  if (gameOver) co_return;

  SetHintBlinking(false);  // A search from before a restart may have set them off.
  Tiles emptyTile;
  Tiles fullTile;
  // The lists are complete only when no pair was found, which is when the reshuffle needs them.
  if (!CheckGame(emptyTile, fullTile)) {
    StartReshuffle(std::move(emptyTile), std::move(fullTile));
    co_return;
  }
  co_await Seconds(kHintDelay);
  // The game may have ended during the wait.
  if (!gameOver) SetHintBlinking(true);
}

void LinkGame::OnFrame() {
  if (!startGame || gameOver || gamePause) return;
  gameTime -= Time::Delta();
  // With 120 seconds in total, 30 left fill a quarter.
  progress->SetFillAmount(gameTime / totalTime);
  SoundClock();
  if (gameTime <= 0) {
    gameOver = true;
    // Keeps the text below from showing a negative time. `win` is still false here, so the screen
    // is that of a loss.
    gameTime = 0;
    GameOver();
    GamePanel::PlaySound("SE_game_defeat");
  }
  GamePanel::ShowSeconds(*texGameTime, gameTime);
}

// Plays the warning once less than 30 seconds are left, and ticks through the last 10.
void LinkGame::SoundClock() {
  if (!warningSound && gameTime < kWarningSeconds) {
    warningSound = true;
    GamePanel::PlaySound("SE_clock_bgm");
  }
  if (!warningSound || gameTime > kTickingSeconds) return;
  if (oldGameTime >= 1) {
    // Takes off one second instead of resetting to 0, so that the excess counts towards the next
    // tick: 1.05 leaves 0.05. As the count begins at 1, the first tick comes without a wait.
    oldGameTime -= 1;
    GamePanel::PlaySound("SE_clock");
  }
  oldGameTime += Time::Delta();
}

}  // namespace velkor
