-- The world map on the captain's table. A tapped land gets the ship, the camera and its story.

local View = require "shell/view"

local Chart = {
  title = "chart.title", hint = "chart.hint",
  bundle = "WorldMap3D", scene = "Chart", panel = "ChartScreen",
}

local HOME = 4
local LOW = { height = 12, pitch = 45 }
local HIGH = { height = 26, pitch = 70 }
local OVERVIEW = Vector3(0, HIGH.height, -10)
local CAMERA_SPEED = 24
local ANCHORAGES = { -- Off each land, by its id.
  { -14.5, 0, 1 }, { -3, 0, -4 }, { 1, 0, 4 }, { -1.9, 0, -0.4 }, { 2.8, 0, -5 }, { 8.4, 0, 1.2 },
}
local PLAIN, CHOSEN = "#fff8e7", "#ee6c4d"

function Chart.Open(screen)
  local map = SceneObject.Find("Map"):GetComponent(Map3D)
  map:SetCameraDragAreaSize({ 14, HIGH.height, -4 }, { -13, LOW.height, -19 })
  map:SetCamreaMinMaxAngle_X(LOW.pitch, HIGH.pitch)
  map:SetBaseAngleAndHeight(LOW.pitch, LOW.height)
  map:CreatShipMode("WorldMap3D", "Sloop")
  map.storyinfo = screen:Find("Story").transform
  map.hidestoryForHeight = true
  for _, land in ipairs(map:GetAllTitle()) do
    View.Of(land.sceneObject):SetText("Sign/Plate/Label", "chart.name." .. land.id)
  end

  local function visit(id, immediately)
    for _, land in ipairs(map:GetAllTitle()) do
      land:SetColor(land.id == id and CHOSEN or PLAIN)
    end
    local place = map:GetTitle(id).transform.position
    map:SetShipPos(ANCHORAGES[id])
    map:LookMapTitlePosWithAngle(place, CAMERA_SPEED, immediately)
    screen:SetText("Story/Name", "chart.name." .. id)
    screen:SetText("Story/Text", "chart.story." .. id)
  end
  visit(HOME, true)

  screen:On("MapTitleClick", function(id)
    LuaTools.PlaySound("splash")
    visit(tonumber(id), false)
  end)
  screen:OnClick("Overview", function()
    map:MoveToPosWithAngle(OVERVIEW, HIGH.pitch, CAMERA_SPEED, false)
  end)
end

return Chart
