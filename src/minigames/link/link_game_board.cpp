/*
 * Builds the link board, deals pairs onto it and shifts tiles in a timed routine. OnWake lays out
 * a grid with an empty outer ring, where lines can run round the tiles. Spawn needs that grid and
 * fills its inner cells; StartReshuffle hands lists of empty and full cells to a routine. Cells
 * stay in place throughout: a move copies a tile's id and icon and changes which cell is occupied.
 */
#include <algorithm>
#include <set>

#include "minigames/link/link_game.h"
#include "minigames/shared/game_panel.h"
#include "minigames/shared/lots.h"
#include "platform/core/log.h"
#include "platform/core/math.h"

namespace velkor {
namespace {

constexpr int kLeastSide = 3;
constexpr int kTileMargin = 10;
constexpr int kTileGap = 5;
constexpr float kRingInset = 50;

constexpr int kHighestSpareId = 16;
constexpr size_t kWantedVariety = 8;
constexpr float kReshuffleInterval = 0.1f;

/// How far a line through the ring keeps towards the tiles, along an axis of `count` cells.
float RingInset(int index, int count) {
  if (index == 0) return kRingInset;
  return index == count - 1 ? -kRingInset : 0;
}

void SetOccupied(Tile& cell, bool isOccupied) {
  cell.active = isOccupied;
  GamePanel::ShowByScale(cell.Owner(), isOccupied);
}

void PutTile(Tile& cell, int id, const std::string& icon) {
  cell.Init(id, icon);
  cell.SetTileTexture(Tile::Look::Normal);
  SetOccupied(cell, true);
}

}  // namespace

void LinkGame::OnWake() {
  GamePanel::RequireBoardSize(*this, x, y, kLeastSide);
  const Vector2 size = game->Size();
  // The tighter axis decides, and the ring is left out of the fit: 800 by 600 with 10 by 7 cells
  // gives min(800 / 8, 600 / 5) = 100, so width is 90 and spanWith 95.
  width = std::max(0, std::min(ToInt(size.x) / (x - 2), ToInt(size.y) / (y - 2))) - kTileMargin;
  spanWith = width + kTileGap;
  tilePrefab->GetRectTransform().SetSize(Vector2{1, 1} * static_cast<float>(width));

  allTile = {x, y};
  for (int row = 0; row < y; ++row) {
    for (int column = 0; column < x; ++column) {
      CreatTile(column, row);
    }
  }

  Log::Info("{}", size.x);
  tilePrefab->SetActive(false);
  tileBg->SetActive(false);
  game->Owner().SetActive(false);
  HideLine();
}

void LinkGame::CreatTile(int column, int row) {
  // Rows are centred by whole cells, so an even number of them sits half a cell high.
  const int middleRow = (y - 1) / 2;
  const Vector2 fromMiddle{column - (x - 1) / 2.0f, static_cast<float>(row - middleRow)};
  const Vector2 position = fromMiddle * static_cast<float>(spanWith);
  const Vector2 inset{RingInset(column, x), RingInset(row, y)};
  const bool isInner = inset == Vector2();

  if (isInner) GamePanel::ShowByScale(GamePanel::AddCopy(*tileBg, *game, position), true);
  Tile& tile = *GamePanel::AddCopy(*tilePrefab, *game, position).AddComponent<Tile>();
  tile.Owner().name = GamePanel::CellName(column, row);
  tile.x = column;
  tile.y = row;
  tile.pos = Vector3(position + inset);
  SetOccupied(tile, isInner);
  allTile.At(column, row) = tile;
}

LinkGame::Tiles LinkGame::InnerTiles() const {
  Tiles tiles;
  for (int column = 1; column < allTile.Columns() - 1; ++column) {
    for (int row = 1; row < allTile.Rows() - 1; ++row) {
      tiles.push_back(allTile.At(column, row));
    }
  }
  return tiles;
}

void LinkGame::RequireDealable() const {
  if (x != allTile.Columns() || y != allTile.Rows()) {
    throw Error("LinkGame: the board was built {} x {} and cannot become {} x {}",
                allTile.Columns(), allTile.Rows(), x, y);
  }
  // Ids are indexes into allIcon, so the highest spare id, 16, needs 17 names.
  if (std::ssize(allIcon) <= kHighestSpareId) {
    throw Error("LinkGame: allIcon needs {} names, and has {}", kHighestSpareId + 1,
                allIcon.size());
  }
}

void LinkGame::Spawn() {
  RequireDealable();
  // A routine still running would go on shifting tiles by its old lists over the new deal.
  StopReshuffle();
  std::vector<int> tilesTex = DrawPairs();
  tileNum = 0;
  for (const Ref<Tile> cell : InnerTiles()) {
    const int id = Lots::Take(tilesTex);
    PutTile(*cell, id, allIcon[id]);
    ++tileNum;
  }
}

std::vector<int> LinkGame::DrawPairs() const {
  // The loop rounds an odd number of cells up: 9 inner cells give 4.5, so 5 passes make 10 ids and
  // Spawn has enough.
  const float pairs = (x - 2) * (y - 2) / 2.0f;
  std::vector<int> spare = Lots::Numbered(1, kHighestSpareId);
  std::set<int> distinct;
  std::vector<int> ids;
  for (int pair = 0; pair < pairs; ++pair) {
    int id = Lots::DrawIndex(allIcon);
    std::erase(spare, id);
    // With 24 pairs, passes 13 to 23 replace the draw by a spare id while fewer than 8 distinct
    // ids are in play.
    const bool needsVariety = pair > pairs / 2 && distinct.size() < kWantedVariety;
    if (needsVariety && !spare.empty()) id = spare[Lots::DrawIndex(spare)];
    distinct.insert(id);
    ids.insert(ids.end(), 2, id);
  }
  Log::Info("{}", distinct.size());
  return ids;
}

void LinkGame::StartReshuffle(Tiles emptyTile, Tiles fullTile) {
  StopReshuffle();
  reshuffle = StartRoutine(Reshuffle(std::move(emptyTile), std::move(fullTile)));
}

// The flag is cleared here too because a stopped routine does not reach its own last line.
void LinkGame::StopReshuffle() {
  StopRoutine(reshuffle);
  actoSpawn = false;
}

// Cells that lose their tile are not added to emptyTile, so 10 empty and 4 full cells give 4
// moves.
Routine LinkGame::Reshuffle(Tiles emptyTile, Tiles fullTile) {
  while (!emptyTile.empty() && !fullTile.empty() && !gameOver) {
    actoSpawn = true;
    const Ref<Tile> to = Lots::Take(emptyTile);
    const Ref<Tile> from = Lots::Take(fullTile);
    PutTile(*to, from->idTex, from->icon);
    SetOccupied(*from, false);
    // A pick must not outlive its tile, as the cell is now empty.
    if (tileA == from) tileA = nullptr;
    co_await Seconds(kReshuffleInterval);
  }
  actoSpawn = false;
}

}  // namespace velkor
