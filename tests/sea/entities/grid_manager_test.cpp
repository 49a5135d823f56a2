/*
 * Draws small maps as rows of text, turns them into land with colliders and lets the grid manager
 * classify the cells and search for ways. Build sets the size, places the land and then creates
 * the grid, in that order, because positions come from the size and the cell values from the
 * colliders. Way returns the cells of a path as a string, or "none". The manager is a singleton,
 * and one test needs it to start without a grid.
 */
#include "sea/entities/grid/grid_manager.h"

#include "platform/physics/collider_2d.h"
#include "platform/scene/transform.h"
#include "tests/support/world_test.h"

namespace velkor::AI {
namespace {

class GridManagerTest : public WorldTest {
 protected:
  void Cover(int x, int y, Vector2 cells = {1, 1}, const char* tag = "Island") {
    const Ref<SceneObject> land = SceneObject::Create("Land");
    land->tag = tag;
    land->GetTransform().SetPosition(grid.GetGridPosition(x, y));
    land->AddComponent<RectCollider>()->SetSize(cells * 0.2f);
  }

  /// "#" is land and "o" something that only floats.
  void Build(const std::vector<std::string>& rows) {
    // A line counts cells across and a column counts rows down, so rows must be as long as the
    // first.
    grid.SetLineCol(rows[0].size(), rows.size(), 0.2f, 0.2f);
    for (int y = 0; y < grid.MaxColumn(); ++y) {
      for (int x = 0; x < grid.MaxLine(); ++x) {
        if (rows[y][x] != '.') Cover(x, y, {1, 1}, rows[y][x] == '#' ? "Island" : "");
      }
    }
    grid.CreatMapGrid();
  }

  std::string Way(MazePoint from, MazePoint to) {
    std::vector<Vector3> path;
    std::string cells = grid.OnSearch(from, to, path) ? "" : "none";
    for (const Vector3 point : path) {
      // Digits are joined without a separator, so the text is readable for coordinates below 10.
      cells += fmt::format("{}{} ", grid.PosToMazePoint(point).x, grid.PosToMazePoint(point).y);
    }
    return cells;
  }

  GridManager& grid = GridManager::GetInstance();
};

TEST_F(GridManagerTest, CountsCellsFromTheTopLeft) {
  grid.SetLineCol(50, 30, 0.2f, 0.2f);
  // The grid is centred on the origin: 50 cells of 0.2 span -5 to 5, so the first centre is -5 +
  // 0.1 = -4.9.
  EXPECT_EQ(grid.GetGridPosition(0, 0), Vector3(-4.9f, 2.9f, 0));
  EXPECT_EQ(grid.PosToMazePoint({0.15f, -0.15f, 0}), (MazePoint{25, 15}));
  // Points outside are held to the nearest border cell, even where the quotient would not fit an
  // int.
  EXPECT_EQ(grid.PosToMazePoint({1e30f, 99, 0}), (MazePoint{49, 0}));
}

TEST_F(GridManagerTest, WallsIslandsAndWhatTheyEnclose) {
  Build({"###.",  //
         "#.#o",  //
         "###."});
  EXPECT_EQ(grid.ValueAt(3, 1), 6);
  EXPECT_EQ(grid.ValueAt(2, 1), 7);
  EXPECT_EQ(grid.ValueAt(1, 1), 1);
  // The cell itself is not land, but being enclosed makes it unreachable.
  EXPECT_EQ(Way({3, 0}, {1, 1}), "none");
  // A way may start on land, step diagonally and cross what merely floats.
  EXPECT_EQ(Way({2, 0}, {3, 2}), "20 31 32 ");
  EXPECT_EQ(Way({0, 0}, {0, 0}), "00 ");
}

TEST_F(GridManagerTest, SearchesGreedilyAndPrefersTheLatestOpened) {
  Build({"......",  //
         "...#..",  //
         "...#..",  //
         "...#..",  //
         "......"});
  // Into the wall first, and then round its lower end, although the upper is as near.
  for (int repeat = 0; repeat < 2; ++repeat) {
    // The second round must match the first: a search leaves nothing behind that alters the next.
    EXPECT_EQ(Way({0, 2}, {5, 2}), "02 12 23 34 43 52 ");
  }
}

TEST_F(GridManagerTest, FailsWithoutAGridOrAWay) {
  EXPECT_EQ(Way({}, {}), "none");
  EXPECT_EQ(grid.GetCanMovePos(kUp), kUp);
  Build({"..#.."});
  EXPECT_EQ(Way({0, 0}, {4, 0}), "none");
}

TEST_F(GridManagerTest, GivesUpOnAnOverlongSearch) {
  grid.SetLineCol(10002, 1, 0.2f, 0.2f);
  grid.CreatMapGrid();
  // 10,000 steps are still allowed; one more, from cell 0, is given up and logged.
  EXPECT_NE(Way({1, 0}, {10001, 0}), "none");
  EXPECT_EQ(Way({0, 0}, {10001, 0}), "none");
  EXPECT_EQ(log.Take(LogLevel::Error, "xxx overtime"), 1);

  // Each step along the middle row leaves two more cells open.
  grid.SetLineCol(5100, 21, 0.2f, 0.2f);
  grid.CreatMapGrid();
  // The way itself would be short enough at 5100 cells, but some 10,000 open ones run into a
  // separate limit.
  EXPECT_EQ(Way({0, 10}, {5099, 10}), "none");
  EXPECT_EQ(log.Take(LogLevel::Error, "sort overtime"), 1);
}

}  // namespace
}  // namespace velkor::AI
