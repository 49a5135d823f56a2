-- The sliding-number game. It tells the scripts nothing, so this reads its cells.

local GameTable = require "minigames/game_table"

return GameTable.Screen("slide", "SlidePanel", function(panel)
  local best
  panel:ReopenOn("Side/New")
  panel:Find("Board/Swipes", EventTrigger):AddListener(PointerEventType.BeginDrag, function()
    LuaTools.PlaySound("SE_game_click")
  end)

  return function()
    local highest = math.max(0, table.unpack(panel:Numbers()))
    if best and best > 0 and highest > best then LuaTools.PlaySound("coin") end
    best = highest
    panel:SetStat("Best", best)
  end
end)
