-- The squirrel shooter, which leaves it to the scripts to notice its end.

local GameTable = require "minigames/game_table"

return GameTable.Screen("shooter", "ShooterPanel", function(panel)
  local game = panel:Find(".", UISquirrel)
  panel:BindPause(game, "pauseGame")
  panel:ReopenOn("Board/Outcome/Again")

  return function()
    if game.lose then panel:ShowOutcome(game.score > 0, "minigames.shooter.over", game.score) end
  end
end)
