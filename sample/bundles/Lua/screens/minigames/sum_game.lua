-- The number-sum game. It tells the scripts nothing, so this reads its cells and its clock.

local GameTable = require "minigames/game_table"

local function showOutcome(panel, count, clock)
  if count == 0 then return panel:ShowOutcome(true, "minigames.won") end
  panel:ShowOutcome(false, tonumber(clock) == 0 and "minigames.timeUp" or "minigames.sum.full")
end

return GameTable.Screen("sum", "SumPanel", function(panel, screen)
  local lastCount, lastClock = 0, nil
  panel:ReopenOn("Side/New", "Board/Outcome/Again")
  screen:After(0.1, function() panel:SoundButtons("Board/Cells") end)

  return function()
    local count, clock = #panel:Numbers(), panel:Find("Side/Clock/Value", Text).text
    panel:SetStat("Left", count)
    if count < lastCount then LuaTools.PlaySound("SE_game_remove") end
    if clock == lastClock then showOutcome(panel, count, clock) end
    lastCount, lastClock = count, clock
  end
end)
