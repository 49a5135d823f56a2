-- The link game runs by itself; this shows its count and works its pause.

local GameTable = require "minigames/game_table"

return GameTable.Screen("link", "LinkPanel", function(panel)
  local game = panel:Find(".", LinkGame)
  panel:SetStat("Clock", ("%.3f"):format(game.totalTime))
  panel:BindPause(game, "gamePause")
  panel:SoundButtons("Board/Start")
  panel:SoundButtons("Board/Outcome")
  panel:SoundButtons("Side/New")

  return function()
    panel:SetStat("Left", game.tileNum)
    panel:SoundOutcome()
  end
end)
