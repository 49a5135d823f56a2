/*
 * Checks the geometry under the fight: cell arithmetic, conversions between coordinate forms, the
 * grid, the heap and the path search, and the shapes that pick targets. The first tests need no
 * battle and compare plain values, often whole lists, so the order of cells is part of what they
 * hold fast. The path test compares the search with the flood fill on random grids. The last test
 * places fighters on chosen cells of a running battle and asks the field who stands inside a
 * shape.
 */
#include <numbers>

#include "fight/engine/hex/layout_hex.h"
#include "fight/engine/hex/path_finder.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "tests/fight/engine/fight_test.h"

namespace velkor {
namespace {

using Cells = std::vector<Hex>;

TEST(Hex, Arithmetic) {
  // The distance is the largest difference of the three coordinates: here 3, 2 and 1.
  EXPECT_EQ(Hex(2, -1, -1).Distance({-1, 1, 0}), 3);
  EXPECT_EQ(Hex(1, -1, 0).RotateRight(), Hex(1, 0, -1));
  EXPECT_EQ(Hex(1, -1, 0).RotateLeft(), Hex(0, -1, 1));
  EXPECT_EQ(Hex(1, -1, 0).ToString(), "(1,-1,0)");
  EXPECT_EQ((DoubledCoord{-3, 1}.ToString()), "(-3,1)");
  EXPECT_EQ(Hex().GetRing(1),
            (Cells{{-1, 1, 0}, {0, 1, -1}, {1, 0, -1}, {1, -1, 0}, {0, -1, 1}, {-1, 0, 1}}));
  // The three coordinates of a cell must add up to 0. The lambda puts off building the cell until
  // the matcher can catch the exception.
  EXPECT_THAT([] { return Hex(1, 1, 1); }, Fails("q + r + s must be 0"));
  EXPECT_THAT([] { return FractionalHex(0.4, 0.4, 0); }, Fails("q + r + s must be 0"));
  EXPECT_THAT([] { return Hex().Neighbor(6); }, Fails("0 to 5"));
}

TEST(Hex, ALineAlongCellEdgesTakesTheNudgedSide) {
  // The midpoint (1, -0.5, -0.5) lies on the edge between (1,0,-1) and (1,-1,0). A tiny nudge
  // decides for the first, and it must do so every time. In the next line the choice is between
  // (1,-1,0) and (0,-1,1).
  EXPECT_EQ(FractionalHex::HexLinedraw({}, {2, -1, -1}), (Cells{{}, {1, 0, -1}, {2, -1, -1}}));
  EXPECT_EQ(FractionalHex::HexLinedraw({}, {1, -2, 1}), (Cells{{}, {1, -1, 0}, {1, -2, 1}}));
}

TEST(Hex, EveryCoordinateFormConvertsBack) {
  // The 37 cells within 3 of the centre include odd, even and negative coordinates, where halving
  // easily goes wrong.
  for (Hex hex : BattleField::GetAround({}, 3)) {
    for (int offset : {OffsetCoord::EVEN, OffsetCoord::ODD}) {
      EXPECT_EQ(OffsetCoord::QoffsetToCube(offset, OffsetCoord::QoffsetFromCube(offset, hex)), hex);
      EXPECT_EQ(OffsetCoord::RoffsetToCube(offset, OffsetCoord::RoffsetFromCube(offset, hex)), hex);
    }
    EXPECT_EQ(DoubledCoord::QdoubledFromCube(hex).QdoubledToCube(), hex);
    EXPECT_EQ(DoubledCoord::RdoubledFromCube(hex).RdoubledToCube(), hex);
    EXPECT_EQ(DoubledCoord::RdoubledFromCube2(hex).RdoubledToCube2(), hex);
  }
  EXPECT_EQ((DoubledCoord{-3, -3}.RdoubledToCube2()), Hex(-3, 4, -1));
  const Cells around = BattleField::GetAround({1, 1, -2}, 1);
  ASSERT_EQ(around.size(), 7u);
  // The first and last cell show the order: q rises from 0 to 2 around the centre's 1.
  EXPECT_EQ((Cells{around.front(), around.back()}), (Cells{{0, 1, -1}, {2, 1, -3}}));
}

TEST(Hex, PixelsHaveTheirAxesSwapped) {
  const LayoutHex layout = {LayoutHex::flat, {2, 3}, {10, 20}};
  const PointHex pixel = layout.HexToPixel({1, 0, -1});
  // The usual flat layout gives 10 + 2 * 3/2 = 13 across and 20 + 3 * sqrt(3)/2 down. Here the two
  // come out in each other's place, so they are swapped back by hand before `PixelToHex` below.
  EXPECT_DOUBLE_EQ(pixel.x, 20 + 3 * std::numbers::sqrt3 / 2);
  EXPECT_DOUBLE_EQ(pixel.y, 13);
  EXPECT_EQ(layout.PixelToHex({pixel.y, pixel.x}).HexRound(), Hex(1, 0, -1));
}

TEST(BattleGrid, SitesAndCells) {
  const Cells& sites = BattleGrid::Sites();
  ASSERT_EQ(sites.size(), 32u);
  EXPECT_EQ((Cells{sites[0], sites[3], sites[16], sites[31]}),
            (Cells{{3, -6, 3}, {-3, -3, 6}, {3, -1, -2}, {-3, 5, -2}}));
  // A radius of 12 takes in the whole grid and many cells outside it; `Contains` leaves 77.
  EXPECT_EQ(std::ranges::count_if(BattleField::GetAround({}, 12), &BattleGrid::Contains), 77);
}

TEST(Heap, EqualItemsComeOutInItsOwnOrder) {
  using Item = std::pair<int, char>;
  // The comparison ignores the letter, so the three items with 1 are equal. They come out as b, c,
  // a rather than in the order added, and a change to how the heap moves its items would show
  // here.
  Heap<Item> heap([](const Item& a, const Item& b) { return a.first < b.first; }, 0);
  for (Item item : {Item{1, 'a'}, {1, 'b'}, {1, 'c'}, {2, 'd'}, {0, 'e'}}) {
    heap.Add(item);
  }
  std::string order;
  while (heap.Count() > 0) {
    order += heap.RemoveTop().second;
  }
  EXPECT_EQ(order, "ebcad");
}

// Fighters choose their goal by the flood fill and then count on the search to get there.
TEST(PathFinder, FindsAWalkableWayToExactlyTheReachableCells) {
  Random::Seed(7);
  Cells all = BattleField::GetAround({}, 12);
  std::erase_if(all, [](Hex cell) { return !BattleGrid::Contains(cell); });
  // One finder serves all the searches, so anything left over from one would spoil the next.
  PathFinder finder;

  for (int crowding = 0; crowding <= 60; crowding += 5) {
    BattleGrid grid;
    // The grid has 77 cells, and the upper bound is not drawn.
    const Hex start = all[Random::Range(0, 77)];
    for (Hex cell : all) {
      // The start is taken too, as a fighter stands on it, and the search must still set out from
      // there.
      if (cell == start || Random::Range(0, 100) < crowding) grid.Occupy(cell, "somebody");
    }
    for (Hex end : all) {
      const Cells path = finder.GetPath(grid, start, end);
      // A path is empty exactly when the flood fill doesn't reach the cell. The path leaves out
      // the start and ends on the goal.
      ASSERT_EQ(!path.empty(), grid.ReachableFrom(start).Contains(end));
      Hex at = start;
      for (Hex next : path) {
        ASSERT_TRUE(grid.IsFree(next) && at.Distance(next) == 1);
        at = next;
      }
      ASSERT_EQ(at, path.empty() ? start : end);
      // Only on an empty grid must the path be as short as the distance, since obstacles may force
      // a detour.
      ASSERT_TRUE(crowding > 0 || std::ssize(path) == start.Distance(end));
    }
  }
}

using Shapes = FightTest;

// "a" stands in the centre; e0 to e9 on the cells below.
TEST_F(Shapes, CoverTheirCellsAndNoOthers) {
  const Cells cells = {{1, 0, -1}, {1, -1, 0}, {0, 1, -1}, {2, 0, -2},  {2, -1, -1},
                       {1, 1, -2}, {-1, 0, 1}, {0, -1, 1}, {3, -1, -2}, {3, 0, -3}};
  Ours("a", 0);
  for (size_t i = 0; i < cells.size(); ++i) {
    // Any free places will do here, as each enemy jumps to its real cell below.
    Theirs("e" + std::to_string(i), static_cast<int>(16 + i));
  }
  Start();
  Role("a").JumpTo({});
  for (size_t i = 0; i < cells.size(); ++i) {
    FightRole& enemy = Role("e" + std::to_string(i));
    enemy.JumpTo(cells[i]);
    // The shapes below are judged by these cells, so a jump that ends elsewhere has to stop the
    // test.
    ASSERT_EQ(enemy.position, cells[i]);
  }
  const BattleField& field = *Role("a").battleField;
  const auto found = [&](Hex aim, RangeType shape, int range) {
    std::vector<std::string> uids;
    for (const FightRole* role : field.GetEnemy(Role("a"), aim, TargetType(1), shape, range)) {
      uids.push_back(role->uid);
    }
    // Only who is found matters here, not the order.
    std::ranges::sort(uids);
    return Join(uids, " ");
  };
  EXPECT_EQ(found({2, -1, -1}, RangeType::Beam, 2), "e0 e1 e2 e3 e4 e5");
  // The line runs on past the cell aimed at: e0, e3 and e9 lie at one, two and three times
  // (1,0,-1), while e8 is beside it.
  EXPECT_EQ(found({1, 0, -1}, RangeType::Line, 99), "e0 e3 e9");
  EXPECT_EQ(found({1, 0, -1}, RangeType(1), 0), "e0");
  // Aiming at one's own cell gives no direction, so the beam is empty whatever its range.
  EXPECT_EQ(found({}, RangeType::Beam, 9), "");
  // e0 stands on that cell, so there is no move to it.
  EXPECT_TRUE(Role("a").battleField->GetMoveHex({}, cells[0]).empty());
}

}  // namespace
}  // namespace velkor
