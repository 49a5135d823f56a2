-- The open sea: routes drawn by hand, the fog, the camera, a current, the edge and the world map.

local MOST_DRAW_CALLS = 150
local MAP_EDGE, ENTER_CIRCLE = 15, 2

Scenario.OpenScreen("sea")
local map = BattleMap.instance
local ship, camera = map.playerShip.transform, map.cameraSea.transform
local beacon = SceneObject.Find("SeaMap/Beacon").transform
-- Nobody is to get in the way.
map:KillAll()

local reports = {}
require("shell/events").On("SeaReport", function(code, key, _, genre)
  reports[code] = { key = key, genre = genre }
end)

local function At(x, y)
  return Vector3(x, y, 0)
end

local function WaitForArrival()
  Scenario.WaitUntil("the end of the route", function() return beacon.position.x > 1000 end)
end

local function PutShipAt(x, y)
  map:SetPlayerShipPosition(At(x, y), true)
  Scenario.WaitSeconds(0.6)
end

local function Brightness(place)
  local point = Scenario.ScreenPoint(place)
  return Scenario.Pixel(point.x, point.y).g
end

Scenario.WaitSeconds(3.2)
Scenario.Screenshot("sea_start")
assert(Scenario.DrawCalls() <= MOST_DRAW_CALLS)

-- A route towards an island stops at its shore, and a tap on the ship cancels it.
Scenario.Drag(ship, At(2.8, 1.4))
Scenario.ExpectNear(beacon.position, At(1.3, 0.65), 0.3, "the beacon off the shore")
Scenario.Tap(ship)
local stoppedAt = ship.position
Scenario.WaitSeconds(0.3)
Scenario.ExpectNear(ship.position, stoppedAt, 0.001, "the stopped ship")

-- The ship sails a route round the island, extended from the beacon, and the fog clears ahead.
local ahead = At(5.1, 2)
local inFog = Brightness(ahead)
Scenario.Drag(ship, At(1, -0.8), At(3, -0.9))
Scenario.Drag(beacon, At(4.6, -0.2), At(5, 1))
Scenario.Screenshot("sea_route")

map:FreezePlayer(true, 5)
stoppedAt = ship.position
Scenario.WaitSeconds(0.3)
Scenario.ExpectNear(ship.position, stoppedAt, 0.001, "the frozen ship")
map:FreezePlayer(false, 5)
WaitForArrival()
Scenario.ExpectNear(ship.position, At(5, 1), 0.15, "the ship at the route's end")
Scenario.WaitSeconds(1)
assert(Brightness(ahead) > inFog + 0.1, "the fog has not cleared")

-- Following keeps it in view on its way to the flag.
Scenario.Tap("Follow")
Scenario.WaitSeconds(1.5)
Scenario.Drag(ship, At(6.5, 1.5))
WaitForArrival()
Scenario.ExpectEqual(reports[ENTER_CIRCLE].key, "lookout")
Scenario.Tap("Follow")

Scenario.Tap("Zoom")
Scenario.WaitSeconds(0.7)
Scenario.ExpectNear(camera.eulerAngles.x, 325, 0.01, "the tilt")
Scenario.Screenshot("sea_zoomed")
Scenario.Wheel({ 300, 300 }, -1)
Scenario.WaitSeconds(0.7)
Scenario.ExpectNear(camera.position.z, -10, 0.01, "the depth")

-- A fling glides on, and leaves a pointer to the ship.
Scenario.Drag({ 200, 200 }, { 950, 200 })
local releasedAt = camera.position.x
Scenario.WaitSeconds(1)
assert(camera.position.x < releasedAt - 0.2, "the camera has no momentum")
Scenario.WaitForObject("Pointer/Arrow")
Scenario.Screenshot("sea_pointer")
Scenario.Tap("Find")
Scenario.WaitSeconds(0.6)
Scenario.ExpectNear(camera.position.x, ship.position.x, 0.01, "the camera over the ship")

-- A current takes the ship, and hands it back beyond its end.
PutShipAt(7, -1)
Scenario.Drag(ship, At(7, -3))
Scenario.WaitUntil("the current", function() return map.playerShip.actoMove end)
Scenario.WaitUntil("still water", function() return not map.playerShip.actoMove end)
assert(ship.position.x > 11.3, "the current let go too soon")

-- Crossing an edge is reported, and the script brings the ship back.
PutShipAt(14, 8.8)
Scenario.Drag(ship, At(14, 11))
Scenario.WaitUntil("the edge", function() return reports[MAP_EDGE] and reports[MAP_EDGE].genre == -1 end)
Scenario.ExpectNear(ship.position.y, 9, 0.01, "the ship that was turned back")
Scenario.WaitSeconds(0.5)
Scenario.Screenshot("sea_edge")

-- Under the world map the sea stands still.
Scenario.Tap("WorldMap")
local seaTime = map.SeaTime
Scenario.WaitSeconds(0.7)
Scenario.Screenshot("sea_world_map")
Scenario.ExpectEqual(map.SeaTime, seaTime, "the hidden sea's clock")
Scenario.Tap("WorldMap")
Scenario.WaitFrames(2)
assert(map.SeaTime > seaTime)

Scenario.GoBack()
assert(not BattleMap.instance, "the sea outlived its screen")
