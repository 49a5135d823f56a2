/*
 * Plays a bead puzzle by tapping beads by id and checks where they land, when the end object shows
 * and what a restart undoes. Stringing ids 0 to 5 in rising order wins. The second test reads the
 * generated riddle against that same order, with id 0 lowest.
 */
#include "minigames/bead/bead_game.h"

#include "platform/canvas/text/text.h"
#include "platform/scene/rect_transform.h"
#include "tests/minigames/minigame_fixture.h"

namespace velkor {
namespace {

using testing::AnyOf;
using testing::HasSubstr;

constexpr char kPanel[] = R"({
  "BeadGame": {"beadPrefab": "Bead", "trans1": "Tray", "trans2": "String", "info": "Riddle",
               "objGameOver": "End"},
  "children": [
    {"name": "Bead", "from": "kit:Picture"}, {"name": "Riddle", "from": "kit:Label"},
    {"name": "Tray"}, {"name": "String"}, {"name": "End"}
  ]
})";

class BeadGameTest : public MinigameTest {
 protected:
  // `game` is a default member initializer, so the panel is already spawned when this frame runs.
  BeadGameTest() { Step(); }

  void Tap(const std::vector<int>& ids) {
    for (const int id : ids) {
      game.SelectTile(game.bead[id]->Owner());
    }
  }

  Vector2 PlaceOf(int id) { return game.bead[id]->Owner().GetRectTransform().AnchoredPosition(); }

  BeadGame& game = *Spawn(kPanel)->GetComponent<BeadGame>();
};

TEST_F(BeadGameTest, OnlyTheRightOrderWins) {
  Tap({0, 1, 2, 3, 5, 4});
  EXPECT_FALSE(game.objGameOver->IsActive());
  // A tap on a strung bead takes it off again, so the swapped pair goes back and can be strung as
  // 4, 5.
  Tap({5, 4});
  EXPECT_EQ(PlaceOf(5), (Vector2{-42, 0}));
  Tap({4, 5});
  EXPECT_EQ(PlaceOf(5), (Vector2{0, 175}));
  EXPECT_TRUE(game.objGameOver->IsActive());

  game.Restart();
  Tap({3});
  EXPECT_EQ(game.gameBead, std::vector{game.bead[3]});
  EXPECT_EQ(game.trans1->ChildCount(), 5);
  EXPECT_FALSE(game.objGameOver->IsActive());
}

TEST_F(BeadGameTest, TheRiddleIsTrueOfTheOrder) {
  const auto color = [&](int id) {
    const std::string names[] = {"红色", "黄色", "绿色", "蓝色", "黑色", "白色"};
    return names[game.bead[id]->index];
  };
  const std::string& riddle = game.info->GetText();
  EXPECT_THAT(riddle, testing::StartsWith("我只记得\""));
  // The riddle counts from the top: of ids 5, 4, 3, bead 3 is the third.
  EXPECT_THAT(riddle, HasSubstr(color(3) + "好像是第三颗，"));
  EXPECT_THAT(riddle,
              AnyOf(HasSubstr(color(4) + "跟" + color(2)), HasSubstr(color(2) + "跟" + color(4))));
  // Each clue about neighbours may be worded from either bead, so both phrasings pass.
  for (const int lower : {0, 1, 4}) {
    EXPECT_THAT(riddle, AnyOf(HasSubstr(color(lower + 1) + "在" + color(lower) + "上面，"),
                              HasSubstr(color(lower) + "在" + color(lower + 1) + "下面，")));
  }
}

}  // namespace
}  // namespace velkor
