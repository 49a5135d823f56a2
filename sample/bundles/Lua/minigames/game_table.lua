-- What the mini-games' screens share: a view of a panel that is built from the template "Table".
-- The panels lie on the canvas of the scene "GameRoom", whose camera has one world unit to a canvas
-- unit, as the shooter and the treasure grid need.

local Navigation = require "shell/navigation"
local View = require "shell/view"

local GameTable = setmetatable({}, View)
GameTable.__index = GameTable

local BUNDLE = "Minigames"
local OUTCOME = "Board/Outcome"

--- The screen's module for the game `name`. `open(panel, screen)` may return a function to be
--- called every tenth frame.
function GameTable.Screen(name, template, open)
  local module = {
    title = "minigames." .. name,
    hint = "minigames." .. name .. ".rule",
    bundle = BUNDLE,
    scene = "GameRoom",
  }

  function module.Open(screen)
    local panel = View.Of(SceneObject.Find("GameRoom")):Add(BUNDLE, template)
    screen.poll = open(setmetatable(panel, GameTable), screen)
  end

  function module.Update(screen)
    if screen.poll then screen.poll() end
  end

  return module
end

function GameTable:SetStat(name, value)
  self:SetText("Side/" .. name .. "/Value", tostring(value))
end

--- For games that cannot restart: the buttons at these paths open the screen anew.
function GameTable:ReopenOn(...)
  for _, path in ipairs({ ... }) do
    self:OnClick(path, function()
      local name = Navigation.Current()
      if name then Navigation.Replace(name) end
    end)
  end
end

--- Gives the buttons below `path`, which the panel binds itself, a click.
function GameTable:SoundButtons(path)
  for _, button in ipairs(self:Find(path):GetComponentsInChildren(Button, true)) do
    View.Of(button.sceneObject):OnClick(".", function() end)
  end
end

--- `field` is the game's own switch.
function GameTable:BindPause(game, field)
  self:OnClick("Side/Pause", function()
    game[field] = not game[field]
    self:SetText("Side/Pause/Label", game[field] and "minigames.resume" or "minigames.pause")
  end)
end

--- The texts of the cells that are showing, as numbers.
function GameTable:Numbers()
  local numbers = {}
  for _, label in ipairs(self:Find("Board/Cells"):GetComponentsInChildren(Text)) do
    if label.text ~= "0" then table.insert(numbers, tonumber(label.text)) end
  end
  return numbers
end

function GameTable:IsOver()
  return self:Find(OUTCOME).active
end

--- For games without an end screen of their own. The further arguments fill the text.
function GameTable:ShowOutcome(isWon, key, ...)
  self:Show(OUTCOME)
  self:Show(OUTCOME .. "/Win", isWon)
  self:Show(OUTCOME .. "/Fail", not isWon)
  self:SetText(OUTCOME .. (isWon and "/Win/Label" or "/Fail/Label"), key, ...)
  self:SoundOutcome("SE_game_defeat")
end

--- Plays a fanfare, or `defeat` if given, once each time the end screen appears.
function GameTable:SoundOutcome(defeat)
  local wasOver = self.wasOver
  self.wasOver = self:IsOver()
  if wasOver or not self.wasOver then return end
  local sound = self:Find(OUTCOME .. "/Win").active and "win" or defeat
  if sound then LuaTools.PlaySound(sound) end
end

return GameTable
