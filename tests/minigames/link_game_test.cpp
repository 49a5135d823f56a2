/*
 * Tests a tile-matching game in which two equal tiles vanish if a path of at most three straight
 * segments joins them. `Deal` restarts the game and writes a known board over the random one,
 * `Tap` picks tiles, and stepped time drives removals, hints, reshuffles and the clock. The 6 x 5
 * grid has a ring of empty cells around its 4 x 3 tiles, so tile columns run from 1 to 4 and rows
 * from 1 to 3, counted from the bottom.
 */
#include "minigames/link/link_game.h"

#include "platform/audio/mixer.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/rect_transform.h"
#include "tests/minigames/minigame_fixture.h"
#include "tests/support/wave.h"

namespace velkor {
namespace {

/// 4 x 3 tiles of 100 units, 105 apart.
constexpr char kPanel[] = R"({
  "LinkGame": {
    "x": 6, "y": 5, "game": "Board", "tilePrefab": "Tile", "tileBg": "Bg", "line": ["A", "B", "C"],
    "progress": "Bar", "texGameTime": "Clock",
    "objStart": "Start", "objGameOver": "End", "objFail": "Fail", "objWin": "Win"
  },
  "children": [
    {"name": "Board", "RectTransform": {"sizeDelta": [440, 400]}},
    {"name": "Tile", "from": "kit:Picture", "children": [{"name": "mask"}, {"name": "effect"}]},
    {"name": "Bg", "from": "kit:Node"}, {"name": "A", "from": "kit:Node"},
    {"name": "B", "from": "kit:Node"}, {"name": "C", "from": "kit:Node"},
    {"name": "Bar", "from": "kit:Picture"}, {"name": "Clock", "from": "kit:Label"},
    {"name": "Start"}, {"name": "End"}, {"name": "Fail"}, {"name": "Win"}
  ]
})";

using Rows = std::vector<std::string>;

class LinkGameTest : public MinigameTest {
 protected:
  // `Restart` refuses any other number of icons than 17.
  LinkGameTest() { game.allIcon.assign(17, "icon"); }

  Tile& At(int column, int row) { return *game.allTile.At(column, row); }
  void Tap(int column, int row) { game.SelectTile(At(column, row).Owner()); }

  /// Starts a game with these tiles, the top row first; "." is an empty cell.
  void Deal(const Rows& rows) {
    game.Restart();
    for (int row = 1; row <= 3; ++row) {
      for (int column = 1; column <= 4; ++column) {
        Tile& cell = At(column, row);
        // Row 3 is the top one and reads `rows[0]`; the character itself serves as the tile's id.
        cell.idTex = rows[3 - row][column - 1];
        cell.active = cell.idTex != '.';
        // `Restart` has counted 12 tiles, so each emptied cell is taken off; a board with four
        // letters ends at 4. Without this the game could not tell when the last pair is gone.
        game.tileNum -= !cell.active;
      }
    }
  }

  int CountShown() {
    // A tile caught in the middle of a scale animation is not counted, so a count taken too early
    // comes out low.
    return std::ranges::count_if(game.allTile, [](Ref<Tile> cell) {
      return cell->active && cell->GetTransform().LocalScale() == kOne;
    });
  }

  LinkGame& game = *Spawn(kPanel)->GetComponent<LinkGame>();
};

TEST_F(LinkGameTest, JoinsEqualTilesByAtMostThreeSegments) {
  struct Case {
    Rows rows;
    int column, row;  // Of the second pick; the first is the middle row's first.
    // Corners plus both ends, so 2 is a straight line and 4 is three segments; 0 means that the
    // pair does not join.
    size_t points;
  };
  // In the next to last pair of rows, "afga" is blocked by f and g, and the way round through the
  // ring would take five segments: left, up, right, down, left. The last case has a free path but
  // unequal tiles.
  const Case cases[] = {
      {{"bcde", "aafg", "hijk"}, 2, 2, 2}, {{"bcde", "a..a", "hijk"}, 4, 2, 2},
      {{"..ae", "abfg", "hijk"}, 3, 3, 3}, {{".cae", "a..g", "hijk"}, 3, 3, 3},
      {{"...e", "abag", "hijk"}, 3, 2, 4}, {{".cda", "abfg", "hijk"}, 4, 3, 4},
      {{"bcde", "afag", "hijk"}, 3, 2, 0}, {{"bcde", "afga", "hijk"}, 4, 2, 0},
      {{"....", "ab..", "...."}, 2, 2, 0},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(testing::PrintToString(one.rows));
    Deal(one.rows);
    Tap(1, 2);
    Tap(one.column, one.row);
    EXPECT_EQ(game.linePos.size(), one.points);
    EXPECT_EQ(At(1, 2).active, one.points == 0);
    if (one.points > 0) continue;

    // A failed second pick becomes the new first pick, and tapping it again lets it go without
    // removing the tile.
    EXPECT_EQ(game.tileA.Get(), &At(one.column, one.row));
    Tap(one.column, one.row);
    EXPECT_FALSE(game.tileA);
    EXPECT_TRUE(At(one.column, one.row).active);
  }
}

TEST_F(LinkGameTest, DrawsAPathThroughTheRingCloserToTheTiles) {
  Deal({"abac", "defg", "hijk"});
  Tap(1, 3);
  Tap(3, 3);
  // The path goes up from column 1, across and down to column 3, so the middle segment is 2 x 105
  // = 210 long. Row 3 lies at y = 105 and a full step up would be 210, but the line is drawn at
  // 160.
  const RectTransform& over = *game.line[1];
  EXPECT_EQ(over.AnchoredPosition(), (Vector2{-157.5f, 160}));
  EXPECT_EQ(over.Size().x, 210);
  EXPECT_LT(Distance(game.line[2]->Right(), -kUp), 1e-4f);
  EXPECT_TRUE(over.Owner().IsActive());
  StepSeconds(0.3);
  EXPECT_FALSE(over.Owner().IsActive());
  EXPECT_EQ(CountShown(), 10);
}

TEST_F(LinkGameTest, HintsAfterTenSecondsUntilAHintedTileIsPicked) {
  // The two a's are the only equal tiles, so the hint can fall on no other pair.
  Deal({"bcde", "fgaa", "hijk"});
  StepSeconds(10.3);
  EXPECT_FALSE(At(3, 2).prompt);
  StepSeconds(0.4);
  EXPECT_TRUE(At(3, 2).prompt && At(4, 2).prompt);
  Tap(4, 2);
  EXPECT_EQ(At(3, 2).GetComponent<Image>()->Alpha(), 1);
  EXPECT_FALSE(At(3, 2).prompt);
}

TEST_F(LinkGameTest, AReshuffleKeepsTheTilesIgnoresTapsAndDropsAPickThatMoved) {
  // Neither pair can be joined here: going round the other two tiles takes four segments. With no
  // move left, the game reshuffles by itself.
  Deal({"....", "ab..", "ba.."});
  Tap(1, 1);
  StepSeconds(0.6);
  ASSERT_TRUE(game.actoSpawn);
  StepSeconds(1);
  EXPECT_FALSE(game.actoSpawn);
  EXPECT_FALSE(game.tileA);
  EXPECT_FALSE(At(1, 1).active);
  EXPECT_EQ(CountShown(), 4);

  // Set by hand to hold the reshuffling state while every cell is tapped, the empty ring included.
  game.actoSpawn = true;
  for (const Ref<Tile> cell : game.allTile) {
    game.SelectTile(cell->Owner());
  }
  EXPECT_FALSE(game.tileA);
}

TEST_F(LinkGameTest, RestartStopsAReshuffleAndARemoval) {
  Deal({"....", "ab..", "ba.."});
  StepSeconds(0.6);
  ASSERT_TRUE(game.actoSpawn);
  // This restarts in the middle of the reshuffle, and the `Restart` below comes before the removal
  // has played out. Anything still running from either would hide or shrink fresh tiles during the
  // two seconds, and fewer than 12 would show.
  Deal({"bcde", "aafg", "hijk"});
  Tap(1, 2);
  Tap(2, 2);
  game.Restart();
  StepSeconds(2);
  EXPECT_EQ(CountShown(), 12);
}

TEST_F(LinkGameTest, DealsPairs) {
  game.Restart();
  std::map<int, int> counts;
  for (const Ref<Tile> cell : game.allTile) {
    // Inactive cells add 0, so the ring cannot upset the parity.
    counts[cell->idTex] += cell->active;
  }
  for (const auto& [id, count] : counts) {
    EXPECT_EQ(count % 2, 0) << id;
  }
  EXPECT_EQ(game.tileNum, 12);
}

TEST_F(LinkGameTest, AnOddBoardDealsOneTileWithoutAPartner) {
  std::string odd = kPanel;
  // Five columns less the ring leave 3 x 3 = 9 tiles: four pairs and one left over.
  odd.replace(odd.find(R"("x": 6)"), 6, R"("x": 5)");
  LinkGame& narrow = *Spawn(odd)->GetComponent<LinkGame>();
  narrow.allIcon.assign(17, "icon");
  narrow.Restart();
  std::map<int, int> counts;
  for (const Ref<Tile> cell : narrow.allTile) {
    counts[cell->idTex] += cell->active;
  }
  EXPECT_EQ(std::ranges::count_if(counts, [](auto entry) { return entry.second % 2 == 1; }), 1);
  EXPECT_EQ(narrow.tileNum, 9);
}

TEST_F(LinkGameTest, ARemovedPairClearsThePathAtOnceAndAPauseHoldsOnlyTheClock) {
  Deal({"cdef", "abba", "ghij"});
  game.gamePause = true;
  const float left = game.gameTime;
  Tap(2, 2);
  Tap(3, 2);
  // No time passes between the taps, so the a's join straight through the cells that the b's have
  // just left. Were those still blocked, the full rows above and below would leave no path of
  // three segments.
  Tap(1, 2);
  Tap(4, 2);
  EXPECT_EQ(game.linePos.size(), 2U);
  EXPECT_EQ(game.tileNum, 8);
  StepSeconds(1);
  EXPECT_EQ(game.gameTime, left);
}

TEST_F(LinkGameTest, EndsWithTheLastPairOrTheTime) {
  Deal({"....", "aa..", "...."});
  Tap(1, 2);
  Tap(2, 2);
  EXPECT_TRUE(game.win && game.gameOver && game.objWin->IsActive());

  game.totalTime = 1;
  game.Restart();
  StepSeconds(1.1);
  EXPECT_TRUE(!game.win && game.gameOver && game.objFail->IsActive());
  EXPECT_FALSE(game.objWin->IsActive());
  // The clock stops at zero although 1.1 seconds ran against a limit of 1.
  EXPECT_EQ(game.texGameTime->GetText(), "0.000");
}

TEST_F(LinkGameTest, TheClockWarnsOnceAndTicksThroughItsLastTenSeconds) {
  Install("Sound", {{"SE_clock_bgm.wav", Wave(60)}, {"SE_clock.wav", Wave(60)}});
  const auto heard = [] { return World::Get<Mixer>().PlayingClips(); };
  game.Restart();
  // 0.4 seconds later 30.1 remain and nothing sounds; one more second crosses 30 and starts the
  // warning.
  game.gameTime = 30.5f;
  StepSeconds(0.4);
  EXPECT_TRUE(heard().empty());
  StepSeconds(1);
  EXPECT_EQ(heard(), Rows{"SE_clock_bgm"});
  // Two seconds take the clock to 8.5, past 10 and 9, which gives two ticks, while the warning is
  // not started again.
  game.gameTime = 10.5f;
  StepSeconds(2);
  EXPECT_THAT(heard(), testing::UnorderedElementsAre("SE_clock_bgm", "SE_clock", "SE_clock"));
}

TEST_F(LinkGameTest, RefusesWhatItCannotPlay) {
  EXPECT_THAT([&] { game.SelectTile(game.Owner()); }, Fails("has no Tile"));
  game.allIcon.pop_back();
  EXPECT_THAT([&] { game.Restart(); }, Fails("allIcon needs 17"));
  // One icon is still missing here, yet the size is what gets reported, so it is checked first.
  game.x = 9;
  EXPECT_THAT([&] { game.Restart(); }, Fails("cannot become 9 x 5"));
  EXPECT_FALSE(game.startGame);
}

}  // namespace
}  // namespace velkor
