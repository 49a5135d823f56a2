-- The part of `Scenario` that plays: it posts what a mouse, fingers and a keyboard would, and returns
-- once the client has seen it.
--
-- A `place` is a screen point ({x, y} or a Vector2, from the lower left), a world point (a Vector3),
-- a scene object, a component, or the name or path of an object, which is waited for.

local hands = ...

local DRAG_PIXELS_A_FRAME = 16
local PINCH_FRAMES = 10

local positions = {} -- Of the fingers; finger 0 is the mouse.

local function has(value, member)
  local succeeded, result = pcall(function() return value[member] end)
  return succeeded and result ~= nil
end

function Scenario.ScreenPoint(place)
  if type(place) == "string" then place = Scenario.WaitForObject(place) end
  if type(place) == "table" then return Vector2(place[1] or place.x, place[2] or place.y) end
  if has(place, "z") then return hands.Project(place) end
  if has(place, "x") then return place end
  if not has(place, "transform") then error("not a place: " .. tostring(place), 2) end
  return hands.ScreenPointOf(place.transform.sceneObject)
end

local function post(action, place, finger)
  finger = finger or 0
  positions[finger] = place and Scenario.ScreenPoint(place) or positions[finger]
  action(positions[finger], finger)
end

function Scenario.Press(place, finger)
  post(hands.Press, place, finger)
  Scenario.WaitFrames()
end

--- In one frame, pressed or not.
function Scenario.MoveTo(place, finger)
  post(hands.Move, place, finger)
  Scenario.WaitFrames()
end

function Scenario.Release(finger)
  post(hands.Release, nil, finger)
  Scenario.WaitFrames()
end

function Scenario.Tap(place)
  Scenario.Press(place)
  Scenario.Release()
end

function Scenario.Hold(place, seconds)
  Scenario.Press(place)
  Scenario.WaitSeconds(seconds)
  Scenario.Release()
end

--- Moves there in a straight line, at a hand's pace.
function Scenario.SlideTo(place, finger)
  local from, to = positions[finger or 0], Scenario.ScreenPoint(place)
  local frames = math.ceil((to - from).length / DRAG_PIXELS_A_FRAME)
  for frame = 1, frames do
    Scenario.MoveTo(from + (to - from) * (frame / frames), finger)
  end
end

--- Presses at the first place, slides through the others and lets go while still moving.
function Scenario.Drag(first, ...)
  Scenario.Press(first)
  for _, place in ipairs({ ... }) do
    Scenario.SlideTo(place)
  end
  Scenario.Release()
end

--- Two fingers either side of `place` go from one distance apart, in pixels, to another.
function Scenario.Pinch(place, fromSpan, toSpan)
  local middle = Scenario.ScreenPoint(place)
  local function both(action, span)
    post(action, middle - Vector2(span / 2, 0), 1)
    post(action, middle + Vector2(span / 2, 0), 2)
    Scenario.WaitFrames()
  end

  both(hands.Press, fromSpan)
  for frame = 1, PINCH_FRAMES do
    both(hands.Move, fromSpan + (toSpan - fromSpan) * frame / PINCH_FRAMES)
  end
  both(hands.Release, toSpan)
end

--- Positive is away from the player.
function Scenario.Wheel(place, notches)
  post(hands.Move, place)
  hands.TurnWheel(notches)
  Scenario.WaitFrames()
end

--- `key` is such as Key.Escape; it is held for a frame, or for `seconds`.
function Scenario.PressKey(key, seconds)
  hands.SetKey(key, true)
  Scenario.WaitSeconds(seconds or 0)
  hands.SetKey(key, false)
  Scenario.WaitFrames()
end

function Scenario.Type(text)
  hands.Type(text)
  Scenario.WaitFrames()
end
