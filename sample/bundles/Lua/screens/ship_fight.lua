-- Two galleons trade broadsides, while the player keeps the guns firing and the deck dry.

local FightScreen = require "fight/fight_screen"

return FightScreen.Define {
  title = "ship_fight.title",
  hint = "ship_fight.hint",
  bundle = "ShipBattle",
  scene = "ShipBattle",
  fightType = FightScreen.SHIP,
  input = "ShipBattle",
  ships = { own = "OwnGalleon", enemy = "PirateGalleon" },
}
