-- The treasure grid. The client only reports taps; the game is here: find the buried chests, with
-- each empty hole telling how far the nearest one is.

local GameTable = require "minigames/game_table"

local COLUMNS, ROWS = 7, 4
local CHESTS = 3
local MISSES = 8

--- A set of cell indexes, which count from 0.
local function buryChests()
  local chests = {}
  for _ = 1, CHESTS do
    local index
    repeat
      index = Random.Range(0, COLUMNS * ROWS)
    until not chests[index]
    chests[index] = true
  end
  return chests
end

local function stepsToNearest(chests, index)
  local nearest = COLUMNS + ROWS
  for chest in pairs(chests) do
    local across, down = chest % COLUMNS - index % COLUMNS, chest // COLUMNS - index // COLUMNS
    nearest = math.min(nearest, math.abs(across) + math.abs(down))
  end
  return nearest
end

return GameTable.Screen("treasure", "TreasurePanel", function(panel, screen)
  local chests, undug = buryChests(), {}
  local found, missesLeft = 0, MISSES
  for index = 0, COLUMNS * ROWS - 1 do
    undug[index] = panel:Add("Minigames", "TreasureCell", "Board/Cells")
  end

  local function showCounts()
    panel:SetStat("Digs", missesLeft)
    panel:SetStat("Chests", found .. " / " .. CHESTS)
    if found == CHESTS then panel:ShowOutcome(true, "minigames.treasure.won") end
    if missesLeft == 0 then panel:ShowOutcome(false, "minigames.treasure.lost") end
  end

  local function dig(index)
    local cell = undug[index]
    if not cell or panel:IsOver() then return end
    undug[index] = nil
    cell:SetSprite(".", "sand_hole", "Minigames")
    if chests[index] then
      found = found + 1
      cell:Show("Chest")
    else
      missesLeft = missesLeft - 1
      cell:SetText("Steps", tostring(stepsToNearest(chests, index)))
    end
    LuaTools.PlaySound(chests[index] and "coin" or "SE_game_click")
    showCounts()
  end

  showCounts()
  panel:ReopenOn("Side/New", "Board/Outcome/Again")
  screen:On("TreasureCellClick", function(name)
    dig(math.tointeger(tonumber(name)) or error("not a cell's index: " .. name))
  end)
end)
