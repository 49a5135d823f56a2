-- The bead puzzle. The client tells its riddle in Chinese; this retells it, a clue to a line, in the
-- player's language.

local GameTable = require "minigames/game_table"

local RIDDLE = "Board/Note/Riddle"
local COLORS = {
  ["红色"] = "red", ["黄色"] = "yellow", ["绿色"] = "green",
  ["蓝色"] = "blue", ["黑色"] = "black", ["白色"] = "white",
}
local CLUES = {
  above = "^(.+)在(.+)上面$",
  below = "^(.+)在(.+)下面$",
  third = "^(.+)好像是第三颗$",
  apart = "^(.+)跟(.+)之间",
}

local function text(key, ...)
  return Localization.Format("minigames.beads." .. key, { ... })
end

local function translate(clue)
  for key, pattern in pairs(CLUES) do
    local first, second = clue:match(pattern)
    if first then return text(key, text(COLORS[first]), second and text(COLORS[second])) end
  end
  return clue
end

local function retell(label)
  local clues = label.text:match('^我只记得"(.*)"')
  if not clues then return end
  local lines = { text("opening") }
  for clue in clues:gmatch("(.-)，") do
    table.insert(lines, translate(clue))
  end
  label.text = table.concat(lines, "\n")
end

return GameTable.Screen("beads", "BeadPanel", function(panel, screen)
  local function retellRiddle() retell(panel:Find(RIDDLE, Text)) end
  panel:OnClick("Side/New", retellRiddle)
  panel:OnClick("Board/Outcome/Again", retellRiddle)
  screen:After(0.1, function()
    retellRiddle()
    panel:SoundButtons("Board/Tray")
  end)
  return function() panel:SoundOutcome() end
end)
