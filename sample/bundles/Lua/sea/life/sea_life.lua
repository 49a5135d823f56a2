-- Brings the open sea to life. Each of its three parts places its objects and answers their
-- reports, through the `life` that it is handed: the screen, the map and the helpers below.

local Navigation = require "shell/navigation"
local SeaFinds = require "sea/life/sea_finds"
local SeaPlaces = require "sea/life/sea_places"
local SeaShips = require "sea/life/sea_ships"
local View = require "shell/view"

local SeaLife = {}
SeaLife.__index = SeaLife

local FIRST_COINS = 50
local TALK_SECONDS, TAIL_LEFT = 3, 1
local PLAYER = 0

-- While the player is away in a fight, what the sea is to be like on coming back.
local interrupted

--- Call this before the sea is sized, so that ships find their way round the places.
function SeaLife.AddLand(map)
  SeaPlaces.AddShores(map)
end

--- Where the player's ship is to appear, if not at the chart's start.
function SeaLife.Start()
  return interrupted and interrupted.start
end

--- `onReport(code, listener)` subscribes to one kind of report.
function SeaLife.Populate(screen, map, onReport)
  local voyage = interrupted or { coins = FIRST_COINS, done = {} }
  interrupted = nil

  local life = setmetatable({ screen = screen, map = map, On = onReport, voyage = voyage }, SeaLife)
  life.purse = screen:Add("Sea", "Purse")
  life:AddCoins(0)
  View.Of(map.playerShip.shipInfo.sceneObject):SetText("Plate/Name", "sea_life.you")

  life.fleet = map.sceneObject:AddComponent(FleetController)
  life.fleet:SetLeader(map.playerShip.sceneObject)

  SeaPlaces.Add(life)
  SeaFinds.Add(life)
  SeaShips.Add(life)
end

--- Opens another screen. Coming back builds the sea anew, with the same `voyage`.
function SeaLife:LeaveFor(screenName, ...)
  if not Navigation.Current() then return end
  interrupted = self.voyage
  Navigation.Go(screenName, ...)
end

--- True the first time in a voyage that it is asked about `deed`.
function SeaLife:Once(deed)
  local isFirst = not self.voyage.done[deed]
  self.voyage.done[deed] = true
  return isFirst
end

function SeaLife:AddCoins(amount)
  self.voyage.coins = math.max(0, self.voyage.coins + amount)
  self.purse:SetText("Plate/Coins", tostring(self.voyage.coins))
end

--- Tells of a gain, or of a loss if `amount` is negative. The text's "{0}" is its size.
function SeaLife:Pay(amount, text)
  self:AddCoins(amount)
  self.screen:Toast(text, math.abs(amount))
  LuaTools.PlaySound(amount > 0 and "coin" or "wrong")
end

--- A bubble over a ship; the player's is "self".
function SeaLife:Say(soleID, text)
  self.map:Talk(soleID, Localization.Get(text), TALK_SECONDS, TAIL_LEFT)
end

--- In seconds of sea time, so it waits while the world map is open.
function SeaLife:After(seconds, action)
  self.map:AddDelayCall(seconds, "life", self.screen:WhileOpen(action))
end

--- Shows an effect of BattleMapFloat on the player's ship, in place of the last one of that name.
function SeaLife:ShowOnShip(effect, seconds)
  self.map:DestroyEffect(effect)
  self.map:CreatEffectAtUnit("BattleMapFloat", effect, "", effect, PLAYER)
  self.map:RemoveDelayCall(effect)
  self.map:AddDelayCall(seconds, effect, function() self.map:DestroyEffect(effect) end)
end

return SeaLife
