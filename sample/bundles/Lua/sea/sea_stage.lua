-- What the open sea and the room have in common: a sea laid out from a chart, and the HUD's tools.

local View = require "shell/view"

local SeaStage = {}

local PIXELS_A_UNIT = 100
local CURRENT_PATH = 8
local WAVES, GUSTS, GULLS = 8, 2, 10
local WIND_ANGLE = 15

--- A sea point from { x, y }.
function SeaStage.Point(pair)
  return Vector3(pair[1], pair[2], 0)
end

function SeaStage.Points(list)
  local points = {}
  for index, pair in ipairs(list) do points[index] = SeaStage.Point(pair) end
  return points
end

local function addIsland(map, id, island)
  local place, scale = SeaStage.Point(island.at), island.scale or 1
  map:AddIsland("Sea", island.shape, id, "", place, Vector3(), scale, scale, island.angle or 0, false)
  if island.name then
    local label = map:AddNameInfo(place + SeaStage.Point(island.nameAt))
    View.Of(label):SetText("Plate/Name", island.name)
  end
end

local function addCurrent(map, id, waypoints)
  map:AddPath(id, CURRENT_PATH, SeaStage.Points(waypoints))
  map:AddOceanCurrent("Sea", "current", id, false)
end

local function addScenery(map)
  for _ = 1, WAVES do map:CreatWave("Sea", "wave") end
  for _ = 1, GUSTS do map:CreatWind("Sea", "wind", WIND_ANGLE) end
  for _ = 1, GULLS do map:CreatSeaMew("Sea", "gull") end

  -- Crests at different paces do not all break at once.
  for index, crest in ipairs(map.sceneObject:GetComponentsInChildren(SkeletonAnimation)) do
    crest.timeScale = 0.7 + 0.08 * index
  end
end

--- Fills the scene's empty sea, and returns its BattleMap. See sea_chart.lua for the fields.
function SeaStage.Build(chart)
  local map = BattleMap.instance
  -- The islands come first, since sizing the sea works out where ships can go.
  for index, island in ipairs(chart.islands) do addIsland(map, "island" .. index, island) end
  map:SetSeaData(chart.width * PIXELS_A_UNIT, chart.height * PIXELS_A_UNIT, 1, 1, 1, 1)
  for index, current in ipairs(chart.currents or {}) do addCurrent(map, "current" .. index, current) end
  addScenery(map)
  return map
end

--- Adds a round button to the HUD's right edge, and returns its view.
function SeaStage.AddTool(screen, name, icon, text, action)
  local tool = screen:Add("Sea", "HudTool", "Tools")
  tool.object.name = name
  tool:SetSprite("Icon", icon)
  tool:SetText("Label", text)
  tool:OnClick(".", action)
  return tool
end

return SeaStage
