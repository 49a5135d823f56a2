-- runs without the game
-- starts before the game
-- What a player does reaches controls, colliders and gestures, and scripts hear of it.

local camera = SceneObject("Eye"):AddComponent(Camera)
camera.transform.position = { 0, 0, -10 }
local gestures = Gestures.instance
gestures:AddCamera(camera)

local ship = SceneObject("Dinghy")
ship:AddComponent(Body2D)
ship:AddComponent(CircleCollider)
local rock = SceneObject("Rock")
rock.transform.position = { 4, 0, 0 }
rock:AddComponent(PolygonCollider).points = { { -1, -1 }, { 1, -1 }, { 0, 1 } }
Scenario.ExpectNear(Physics.CastLine2D({ 1, 0 }, { 9, 0 })[1].point.x, 3.5, 1e-4, "the rock's side")

local touched, zoom, taps, clicks = nil, 0, 0, 0
ship:AddComponent(ContactEvents).onEnter:AddListener(function(other) touched = other.sceneObject end)
gestures.onTap:AddListener(function() taps = taps + 1 end)
gestures.onPinchOut:AddListener(function(gesture) zoom = zoom + gesture.pinchDelta end)
gestures.onDrag:AddListener(function(gesture)
  local finger = gesture.position
  gesture.picked.transform.position = camera:ScreenToWorldPoint({ finger.x, finger.y, 10 })
end)

local canvas = SceneObject.CreateRect("Controls")
canvas:AddComponent(Canvas).sortingOrder = 1000
local function place(name, x, graphic)
  local object = SceneObject.CreateRect(name, canvas.transform)
  object.transform.anchoredPosition = { x, -200 }
  return object, object:AddComponent(graphic)
end
place("Fire", -200, Image):AddComponent(Button).onClick:AddListener(function() clicks = clicks + 1 end)
local fieldObject, label = place("Name", 200, Text)
local field = fieldObject:AddComponent(InputField)
field.textComponent = label
field:AddValidator(function(_, _, character) return character:upper() end)

Scenario.Drag(ship, Vector3(2, 2, 0), rock)
Scenario.ExpectEqual(touched, rock, "what the dinghy ran into")

Scenario.Pinch({ 640, 600 }, 100, 300)
Scenario.Wheel({ 640, 600 }, 1)
Scenario.ExpectNear(zoom, 240, 0.01, "the zoom")

Scenario.Tap("Controls/Fire")
Scenario.Hold(rock, 0.1)
Scenario.ExpectEqual(clicks, 1, "clicks")
Scenario.ExpectEqual(taps, 1, "taps on the world")

Scenario.Tap(field)
Scenario.Type("ahoy!")
Scenario.PressKey(Key.Backspace)
Scenario.ExpectEqual(label.text, "AHOY", "the name")
