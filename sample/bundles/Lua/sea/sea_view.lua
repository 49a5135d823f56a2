-- The HUD's camera tools: finding and following the ship, zooming, and the world map.

local SeaStage = require "sea/sea_stage"

local SeaView = {}

local FLIGHT_SECONDS = 0.5
local ZOOM_SECONDS = 0.5

--- Subscribes to a gesture event for as long as the screen is open.
local function onGesture(screen, event, listener)
  local id = event:AddListener(listener)
  screen:OnClose(function() event:RemoveListener(id) end)
end

local function addFollow(screen, map, camera)
  local tool
  function camera.SetFollowing(isFollowing)
    camera.isFollowing = isFollowing
    tool:SetText("Label", isFollowing and "sea.let_go" or "sea.follow")
    if isFollowing then map:CameraFollow(map.playerShip.sceneObject) else map:StopCameraFollow() end
  end
  tool = SeaStage.AddTool(screen, "Follow", "icon_compass", "sea.follow", function()
    camera.SetFollowing(not camera.isFollowing)
  end)
end

local function addZoom(screen, map, camera)
  local tool, isZooming
  function camera.SetClose(isClose)
    if isZooming or isClose == camera.isClose then return end
    isZooming, camera.isClose = true, isClose
    screen:After(ZOOM_SECONDS * 1.2, function() isZooming = false end)
    tool:SetText("Label", isClose and "sea.zoom_out" or "sea.zoom_in")
    if isClose then map:CameraZoomIn(1 / ZOOM_SECONDS) else map:CameraZoomOut(1 / ZOOM_SECONDS) end
  end
  function camera.Recover()
    if not camera.isClose then return end
    camera.isClose = false
    tool:SetText("Label", "sea.zoom_in")
    map:CameraRecover()
  end

  tool = SeaStage.AddTool(screen, "Zoom", "icon_plus", "sea.zoom_in", function()
    camera.SetClose(not camera.isClose)
  end)
  onGesture(screen, Gestures.instance.onPinchOut, function() camera.SetClose(true) end)
  onGesture(screen, Gestures.instance.onPinchIn, function() camera.SetClose(false) end)
end

--- The world map covers the sea, which is hidden and stands still meanwhile.
local function addWorldMap(screen, map)
  local worldMap
  SeaStage.AddTool(screen, "WorldMap", "icon_map", "sea.map", function()
    if worldMap then worldMap.object:Destroy() end
    worldMap = not worldMap and screen:Add("WorldMap", "WorldMapPanel", "Overlay")
    map:SetCameraVisible(not worldMap)
    screen:SetHint(worldMap and "world_map.hint" or "sea.hint")
    screen:SetText("Tools/WorldMap/Label", worldMap and "sea.close_map" or "sea.map")
    for _, name in ipairs { "Find", "Follow", "Zoom" } do screen:Show("Tools/" .. name, not worldMap) end
  end)
end

function SeaView.AddTools(screen, map)
  local camera = { isClose = false, isFollowing = false }
  SeaStage.AddTool(screen, "Find", "icon_ship", "sea.find", function()
    camera.Recover()
    camera.SetFollowing(false)
    map:CameraMoveToPlayerPos(FLIGHT_SECONDS)
  end)
  addFollow(screen, map, camera)
  addZoom(screen, map, camera)
  addWorldMap(screen, map)
end

return SeaView
