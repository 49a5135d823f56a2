-- The flip puzzle runs by itself; this adds its sounds.

local GameTable = require "minigames/game_table"

return GameTable.Screen("flip", "FlipPanel", function(panel, screen)
  panel:ReopenOn("Side/New")
  screen:After(0.1, function() panel:SoundButtons("Board") end)
  return function() panel:SoundOutcome("SE_game_defeat") end
end)
