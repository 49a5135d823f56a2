-- The sea-choice map and the world map.

local screen = Scenario.OpenScreen("sea_choice")
Scenario.Screenshot("sea_choice")
local big = screen:Find("Frame/Window/Map/Big", Image)

local function TurnWheel(place, notches, times)
  for _ = 1, times do Scenario.Wheel(place, notches) end
end

-- The wheel zooms in, then fades the big map out, then in again, and then zooms out.
TurnWheel(big, 1, 5)
Scenario.WaitSeconds(1)
Scenario.ExpectNear(big.transform.parent.localScale.x, 2, 0.001, "the zoom")
Scenario.ExpectNear(big.color.a, 0, 0.001, "the faded map")
Scenario.Screenshot("sea_choice_close")
TurnWheel(big, -1, 1)
Scenario.WaitSeconds(1)
Scenario.ExpectNear(big.color.a, 1, 0.001, "the map that is back")
TurnWheel(big, -1, 4)
Scenario.ExpectNear(big.transform.parent.localScale.x, 1, 0.001, "the zoom")
Scenario.PressKey(Key.W, 1)
Scenario.ExpectNear(big.color.a, 0, 0.001, "the map after W")

Scenario.Tap("World")
screen = Scenario.WaitForScreen("world_map")
local overview = screen:Find("Window/Overview", Image)
local map = overview.transform
Scenario.WaitSeconds(0.6)
Scenario.ExpectEqual(screen:Find("Window/Box/Tiles").transform.childCount, 64, "the tiles")
Scenario.ExpectNear(overview.color.a, 0, 0.001, "the overview")
Scenario.Screenshot("world_map_tiles")

-- The first step out only brings the overview back, and no step counts until it is there.
local middle = { 640, 360 }
TurnWheel(middle, -1, 3)
Scenario.WaitSeconds(0.6)
Scenario.ExpectNear(map.localScale.x, 3.09, 0.001, "the scale")
TurnWheel(middle, -1, 1)
Scenario.ExpectNear(map.localScale.x, 2.84, 0.001, "the scale")
Scenario.Pinch(middle, 400, 100)
Scenario.ExpectNear(map.localScale.x, 0.6, 0.001, "the smallest scale")
Scenario.Screenshot("world_map")

-- A drag cannot pull its edge into view.
Scenario.Drag(middle, { 900, 360 })
Scenario.ExpectNear(map.anchoredPosition.x, 1900 * 0.6 / 2 - 568, 0.01, "the dragged map")

-- One that is smaller than the screen stays at its left edge.
local size = map.sizeDelta
map.sizeDelta = { 1000, size.y }
Scenario.Drag({ 400, 360 }, { 200, 360 })
Scenario.ExpectNear(map.anchoredPosition.x, 1000 * 0.6 / 2 - 568, 0.01, "the narrow map")
map.sizeDelta = size

local isShown
screen:On("UIMapShow", function() isShown = true end)
TurnWheel(middle, 1, 10)
assert(isShown, "the script was not told of the tiles")
Scenario.GoBack("sea_choice")
