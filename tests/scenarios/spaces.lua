-- Enters, uses and leaves each space.

local MOST_DRAW_CALLS = 150
local size = Device.screenSize

--- A screen point, from fractions of the screen.
local function at(x, y) return Vector2(size.x * x, size.y * y) end
local function eye() return Camera.main.transform.position end
local function pitch() return Camera.main.transform.eulerAngles.x end
local function textOf(screen, path) return screen:Find(path, Text).text end

local function picture(name)
  Scenario.Screenshot(name)
  assert(Scenario.DrawCalls() <= MOST_DRAW_CALLS, name .. " takes too many draw calls")
end

local function enter(place)
  Scenario.Tap("Place_" .. place)
  return Scenario.WaitForScreen(place)
end

local function waitForToast(screen, text)
  Scenario.WaitUntil(text, function() return textOf(screen.frame, "Safe/Toast/Label") == text end)
end

local function visitPort()
  local screen = Scenario.OpenScreen("port")
  local port = PortSpace.instance
  Scenario.ExpectNear(eye().x, 51.4, 0.01, "the first visit's camera")
  Scenario.WaitForObject("brute/brute")
  Scenario.WaitForObject("PortNpcTalk")
  picture("port")

  local before, medic = eye(), port:GetNpc("medic")
  Scenario.Tap(medic.transform.position + Vector3(0, 1, 0))
  Scenario.WaitSeconds(0.6)
  Scenario.Drag(at(0.9, 0.7), at(0.7, 0.7))
  Scenario.ExpectNear(eye(), medic.transform.position + Vector3(-3.5, 7, -13), 0.01, "the close-up")
  picture("port_talk")
  Scenario.Tap("Chat/Hire")
  Scenario.WaitSeconds(0.6)
  Scenario.ExpectNear(eye(), before, 0.01, "the camera after the talk")
  assert(not IsAlive(medic), "the hired doctor is still in the port")

  Scenario.Drag(at(0.1, 0.4), at(0.95, 0.4))
  Scenario.Drag(at(0.1, 0.4), at(0.5, 0.4))
  Scenario.WaitSeconds(1)
  Scenario.ExpectNear(eye().x, 25.2, 0.01, "the camera at the dock")
  picture("port_dock")

  Scenario.Tap("Signs/pirates")
  Scenario.WaitForScreen("pirates")
  Scenario.GoBack("port")
  Scenario.ExpectNear(eye().x, 25.2, 0.01, "the second visit's camera")
  Scenario.Tap("Sail")
  Scenario.WaitForScreen("sea")
  Scenario.GoBack("port")
  Scenario.GoBack()
end

local function visitRoom(name, person)
  local screen = enter(name)
  Scenario.Tap(SceneObject.Find("People/" .. person).transform.position + Vector3(0, 1, 0))
  waitForToast(screen, Localization.Get(name .. ".says." .. person))
  Scenario.WaitSeconds(0.3)
  picture(name)

  Scenario.Drag(at(0.5, 0.2), at(0.4, 0.2))
  local released = eye().x
  Scenario.WaitSeconds(0.5)
  assert(released > 12 and eye().x > released, name .. ": the camera does not glide")
  Scenario.Drag(at(0.1, 0.2), at(0.95, 0.2))
  Scenario.WaitSeconds(0.5)
  Scenario.ExpectNear(eye().x, 7, 0.01, name .. ": the camera at the wall")
  Scenario.GoBack("places")
end

local function visitIsland()
  local screen = enter("island")
  local explorer = SceneObject.Find("Explorer").transform
  local chest = SceneObject.Find("Chest").transform.parent
  picture("island")
  local before = eye()
  Scenario.Tap(chest.position)
  waitForToast(screen, "A chest of gold!")
  Scenario.ExpectNear(explorer.position, chest.position, 0.01, "the explorer")
  assert(explorer.position.y > 0.7 and eye().z > before.z + 4, "the camera follows him uphill")

  for _ = 1, 3 do Scenario.Drag(at(0.2, 0.5), at(0.8, 0.5)) end
  Scenario.WaitSeconds(1)
  local edge = eye().x
  Scenario.Drag(at(0.2, 0.5), at(0.8, 0.5))
  Scenario.WaitSeconds(1)
  assert(edge < -5, "the drags did not move the camera")
  Scenario.ExpectNear(eye().x, edge, 0.05, "the camera at the island's edge")
  Scenario.GoBack("places")
end

local function visitChart()
  local screen = enter("chart")
  local map = SceneObject.Find("Map"):GetComponent(Map3D)
  Scenario.WaitSeconds(0.5)
  picture("chart")
  Scenario.Drag(at(0.5, 0.25), at(0.45, 0.3))
  Scenario.WaitSeconds(1)
  assert(eye().x > 2, "the drag did not pan the map")

  Scenario.Pinch(at(0.4, 0.5), 500, 60)
  Scenario.ExpectNear(eye().y, 26, 0.01, "the height after a pinch")
  Scenario.ExpectNear(pitch(), 70, 0.01, "the pitch after a pinch")
  Scenario.ExpectEqual(screen:Find("Story", CanvasGroup).alpha, 0, "the story's alpha")
  Scenario.Tap("Overview")
  Scenario.WaitSeconds(1)
  picture("chart_overview")

  Scenario.Tap(map:GetTitle(6).transform.position)
  Scenario.WaitSeconds(2.5)
  Scenario.ExpectEqual(textOf(screen, "Story/Name"), "Fort Dawn")
  Scenario.ExpectNear(eye(), Vector3(13.2, 12, -9.6), 0.01, "the camera at the fort")
  Scenario.ExpectNear(pitch(), 45, 0.01, "its pitch")
  Scenario.GoBack("places")
end

local function visitStages()
  local screen = enter("stages")
  local map = SceneObject.Find("Stages"):GetComponent(CheckpointMgr)
  Scenario.Tap("wreck/Anchor/StageModel")
  Scenario.WaitSeconds(2)
  picture("stages")
  waitForToast(screen, "Arrived at 2. The Wreck")
  Scenario.Tap(map:GetCheckpoint("port"))
  waitForToast(screen, "The voyage only goes forward.")

  Scenario.Drag(at(0.9, 0.25), at(0.1, 0.25))
  Scenario.WaitSeconds(1)
  Scenario.Tap(map:GetCheckpoint("harbour"))
  waitForToast(screen, "Arrived at 5. Last Harbour")
  picture("stages_harbour")
  Scenario.Tap("Next")
  waitForToast(screen, "The chapter is complete!")
  Scenario.ExpectError("no checkpoint", map.MoveToCheckpoint, map, "atlantis", 1, false)
  Scenario.GoBack("places")
end

visitPort()
Scenario.OpenScreen("places")
picture("places")
visitRoom("pub", "captain")
visitRoom("navy", "swordsman")
visitRoom("pirates", "skeleton")
visitIsland()
visitChart()
visitStages()
Scenario.GoBack()
