-- The open sea: draw a route from the ship and it sails it, uncovering the fog.

local Events = require "shell/events"
local SeaLife = require "sea/life/sea_life"
local SeaStage = require "sea/sea_stage"
local SeaView = require "sea/sea_view"
local chart = require "sea/sea_chart"

local Sea = {
  title = "sea.title",
  hint = "sea.hint",
  bundle = "Sea",
  scene = "OpenSea",
  panel = "SeaHud",
}

local ENTER_CIRCLE, MAP_EDGE = 2, 15
local SHIP_SPEED = 1.5
local SIGHT = 0.5 -- In tens of world units.
local LOOKOUT_RADIUS, LOOKOUT_ARROW = 0.8, 0
local TALK_SECONDS, TAIL_LEFT = 3, 1

local function say(map, key)
  map:Talk("self", Localization.Get(key), TALK_SECONDS, TAIL_LEFT)
end

--- A ship that has crossed an edge is put back inside.
local function guardEdges(screen, map, onReport)
  onReport(MAP_EDGE, function(_, _, genre)
    if genre > 0 then return genre <= 4 and screen:Toast("sea.edge") end
    local place = map.playerShip.transform.position
    local function inside(value, size) return math.max(1 - size / 2, math.min(value, size / 2 - 1)) end
    map:SetPlayerShipPosition(Vector3(inside(place.x, chart.width), inside(place.y, chart.height), 0), false)
    say(map, "sea.turn_back")
  end)
end

--- The first errand: an arrow leads to a flag, where a dinghy joins the player.
local function addLookout(map, onReport)
  map:AddTriggerCricle("lookout", LOOKOUT_RADIUS, SeaStage.Point(chart.lookout), false)
  map:AddMapUI("Sea", "lookout", "lookout")
  map:SetTaskIndicatePos(LOOKOUT_ARROW, chart.lookout)
  map:AddDelayCall(2, "greeting", function() say(map, "sea.greeting") end)

  onReport(ENTER_CIRCLE, function(key)
    if key ~= "lookout" then return end
    map:SwTriggers(false, key)
    map:HideTaskIndicate(LOOKOUT_ARROW)
    map:AddFllowShip("dinghy", "")
    LuaTools.PlaySound("win")
    say(map, "sea.lookout")
  end)
end

function Sea.Open(screen)
  SeaLife.AddLand(BattleMap.instance)
  local map = SeaStage.Build(chart)
  local start = SeaLife.Start() or SeaStage.Point(chart.start)
  map:CreatPlayerShip("ShipModel", "sloop", start, SHIP_SPEED, false)
  map:CreatWarFog(SIGHT)
  SeaView.AddTools(screen, map)

  -- Each report becomes the event "SeaReport", with its code, key, value and genre.
  map:SetTriggerCallback(function(...) Events.Raise("SeaReport", ...) end)
  local function onReport(wanted, listener)
    screen:On("SeaReport", function(code, ...)
      if code == wanted then listener(...) end
    end)
  end

  guardEdges(screen, map, onReport)
  addLookout(map, onReport)
  SeaLife.Populate(screen, map, onReport)
end

return Sea
