/*
 * Turns the island colliders into a grid of open cells and walls and answers questions about
 * positions and ways from it. `SetLineCol` must come first, since it sizes all the storage;
 * `CreatMapGrid` then probes every cell and hands the results to the search graph. `ways` is what
 * `ValueAt` and `CanMove` read, while `OnSearch` sees only the copies in `mMap`, so a change to
 * `ways` reaches the search only through `InitMap`.
 */
#include "sea/entities/grid/grid_manager.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"
#include "sea/map/sea_space.h"

namespace velkor::AI {
namespace {

constexpr float kProbeRadius = 0.03f;
constexpr int kMostBandSteps = 3000;

bool IsLandAt(Vector3 point) {
  return std::ranges::any_of(Physics::OverlapCircle(point.XY(), kProbeRadius),
                             [](Ref<Collider2D> hit) { return IsIsland(*hit); });
}

bool IsWalkable(const Grid& cell) {
  return !(cell.V & GridAttributes::Wall);
}

MazePoint PickAmongFirst(const std::vector<MazePoint>& cells, size_t count) {
  return cells[Random::Range(0, static_cast<int>(count))];
}

}  // namespace

GridManager& GridManager::GetInstance() {
  return World::Get<GridManager>();
}

void GridManager::SetLineCol(int line, int col, float width, float height) {
  // Widened before the multiplication, because 100000 x 100000 would overflow an int and could
  // slip past the limit.
  if (line < 0 || col < 0 || int64_t{line} * col > kMostCells) {
    throw Error("a sea grid cannot have {} x {} cells", line, col);
  }
  cellSize = {width, height};
  ways.assign(static_cast<size_t>(line) * col, GridAttributes::None);
  moveWays.clear();
  mMap.Resize(line, col);
}

void GridManager::CreatMapGrid() {
  moveWays.clear();
  mMap.Loop([this](int x, int y) { LookForLand(x, y); });
  // Needs a pass of its own: it reads the neighbours on all sides, which must have been probed
  // already.
  mMap.Loop([this](int x, int y) { WallIfEnclosed(x, y); });
  InitMap();
}

void GridManager::InitMap() {
  mMap.Loop([this](MazeMap::MazeContent& node) {
    node.item.V = ValueAt(node.item.point.x, node.item.point.y);
  });
}

void GridManager::LookForLand(int x, int y) {
  uint8_t& value = ways[IndexOf(x, y)];
  value = GridAttributes::InFog | GridAttributes::InWarFog;
  if (IsLandAt(GetGridPosition(x, y))) {
    value |= GridAttributes::Wall;
  } else {
    moveWays.push_back({x, y});
  }
}

void GridManager::WallIfEnclosed(int x, int y) {
  const auto isOpen = [&](MazePoint step) { return CanMove(x + step.x, y + step.y); };
  // Plain assignment drops the fog bits, so enclosed land goes from 7 to 1, the value
  // `Grid::IsWall` tests for. An open cell shut in by eight walls becomes a wall too, but stays in
  // `moveWays`.
  if (std::ranges::none_of(kNeighbourSteps, isOpen)) ways[IndexOf(x, y)] = GridAttributes::Wall;
}

Vector3 GridManager::GetGridPosition(int x, int y) const {
  // With 4 x 4 cells of size 2, cell (0, 0) has its centre at (-3, 3) and cell (3, 3) at (3, -3).
  return {Width() * (-MaxLine() * 0.5f) + Width() * x + Width() * 0.5f,
          Height() * (MaxColumn() * 0.5f) - Height() * y - Height() * 0.5f, 0};
}

MazePoint GridManager::PosToMazePoint(Vector3 pos) const {
  // The inverse of `GetGridPosition`: in that 4 x 4 grid x = -3 gives -1.5 + 2 - 0.5 = 0.
  const int x = RoundToInt(pos.x / Width() + MaxLine() * 0.5f - 0.5f);
  const int y = RoundToInt(MaxColumn() * 0.5f - 0.5f - pos.y / Height());
  return {Clamp(x, 0, MaxLine() - 1), Clamp(y, 0, MaxColumn() - 1)};
}

int GridManager::ValueAt(int x, int y) const {
  return mMap.Contains({x, y}) ? ways[IndexOf(x, y)] : GridAttributes::Wall;
}

Vector3 GridManager::GetCanMovePos(Vector3 origin) const {
  if (moveWays.empty()) return origin;
  const MazePoint cell = PickAmongFirst(moveWays, moveWays.size());
  return GetGridPosition(cell.x, cell.y);
}

MazePoint GridManager::FindCanMovePosByDir(Vector3 origin, Vector3 dir) const {
  // Rows count downwards, so a positive `dir.y` steps by -1. A zero component counts as negative.
  const MazePoint diagonal{dir.x > 0 ? 1 : -1, dir.y > 0 ? -1 : 1};
  const MazePoint band[] = {{}, {diagonal.x, 0}, {0, diagonal.y}};

  std::vector<MazePoint> found;
  MazePoint middle = PosToMazePoint(origin);
  for (int step = 0; step < kMostBandSteps && mMap.Contains(middle); ++step) {
    for (const MazePoint side : band) {
      const MazePoint cell = middle + side;
      if (CanMove(cell.x, cell.y)) found.push_back(cell);
    }
    middle = middle + diagonal;
  }
  if (found.empty()) return PosToMazePoint(GetCanMovePos(origin));
  // `found` is ordered by distance from `origin`, so 10 cells leave the first 4 to choose from,
  // and a single cell still leaves 1.
  return PickAmongFirst(found, found.size() / 3 + 1);
}

bool GridManager::OnSearch(MazePoint start, MazePoint end, std::vector<Vector3>& path) {
  const MazeMap::MazeContent* node = mMap.OnSearchAStar(start, end, IsWalkable);
  if (!node) return false;

  const size_t given = path.size();
  // The parents lead from the goal back to the start, hence the reversal below.
  for (; node; node = node->Parent) {
    if (path.size() - given == MazeMap::kMostNodes) {
      Log::Error("xxx overtime");
      path.resize(given);
      return false;
    }
    path.push_back(GetGridPosition(node->item.point.x, node->item.point.y));
  }
  std::ranges::reverse(path);
  return true;
}

}  // namespace velkor::AI
