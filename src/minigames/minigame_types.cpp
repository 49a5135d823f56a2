/*
 * Adds the component types of seven minigames to one registry, each game in the same call as its
 * companion types, so that a single function covers them all.
 */
#include "minigames/minigame_types.h"

#include "minigames/bead/bead_game.h"
#include "minigames/link/link_game.h"
#include "minigames/number/number_game.h"
#include "minigames/number_sum/number_sum_game.h"
#include "minigames/picture_puzzle/picture_puzzle_game.h"
#include "minigames/squirrel/ui_squirrel.h"
#include "minigames/treasure/ui_treasure.h"
#include "platform/core/type_registry.h"

namespace velkor {

void RegisterMinigameTypes(TypeRegistry& registry) {
  registry.Add<LinkGame, Tile>();
  registry.Add<UISquirrel, Squirrel, Shell>();
  registry.Add<NumberGame, Number>();
  registry.Add<NumberSumGame, NumberSumGame::TileNum>();
  registry.Add<PicturePuzzleGame, PuzzlePicture>();
  registry.Add<BeadGame, Bead>();
  registry.Add<UITreasure, SeaTreasureCell>();
}

}  // namespace velkor
