-- Goes round every screen that buttons lead to, playing at random and leaving at random moments.
-- Nothing may be logged, and memory must stop growing. For a longer run, or another one:
--   VELKOR_SOAK_ROUNDS=20 VELKOR_SOAK_MOVES=100 velkor-scenario soak.lua --seed 2

local Navigation = require "shell/navigation"

local ROUNDS = tonumber(os.getenv("VELKOR_SOAK_ROUNDS")) or 4
local MOST_MOVES = tonumber(os.getenv("VELKOR_SOAK_MOVES")) or 10 -- In one visit.
local SETTLED_ROUND = 2 -- By its end the caches have filled.
local SETTLING_SECONDS = 3 -- For a screen to be drawn whole before its buttons are tried.
local MOST_GROWTH = 0.05
local MIB = 1024 * 1024
local SCREEN = Device.screenSize

-- Lua's generator, so that the game's own draws do not change the play.
math.randomseed(Random.Range(0, 1 << 30))
local function pick(list) return list[math.random(#list)] end

local function settle()
  return Scenario.WaitUntil("a screen", Navigation.Current)
end

local function leave()
  while settle() ~= "title" do
    Navigation.Back()
  end
end

local function open(name)
  if name ~= "title" then Navigation.Go(name) end
  settle()
end

--- The active ones in the whole world, but for the back button.
local function buttons()
  local found = {}
  for _, button in ipairs(Scenario.FindAll(Button)) do
    if not button.sceneObject.path:find("Header/Back$") then table.insert(found, button) end
  end
  return found
end

--- Clicks every button once, those that clicks bring out too, and draws what each click shows:
--- so the renderer's caches are full before memory is counted.
local function clickAll(isClicked)
  for _, button in ipairs(buttons()) do
    local path = IsAlive(button) and button.sceneObject.path
    if path and not isClicked[path] then
      isClicked[path] = true
      button:Click()
      Scenario.Picture()
      clickAll(isClicked)
    end
  end
end

--- Draws each screen, clicks its buttons with the way out barred, and notes where they would lead.
local function findScreens()
  local names, isKnown = { "title" }, { title = true }
  local go = Navigation.Go
  local function note(name)
    if not isKnown[name] then table.insert(names, name) end
    isKnown[name] = true
  end

  for _, name in ipairs(names) do
    open(name)
    Scenario.WaitSeconds(SETTLING_SECONDS)
    Scenario.Picture()
    Navigation.Go = note
    clickAll({})
    Navigation.Go = go
    leave()
  end
  return names
end

local function anywhere()
  return Vector2(math.random() * SCREEN.x, math.random() * SCREEN.y)
end

local function near(point)
  return point + (anywhere() - anywhere()) * 0.3
end

--- Where something can be pressed, as a rule: blind taps would seldom hit a ship or a card.
local function somewhere()
  local targets = Scenario.FindAll(pick({ Button, Control, Collider, Graphic }))
  if #targets == 0 then return anywhere() end
  local isSeen, point = pcall(Scenario.ScreenPoint, pick(targets))
  local isOnScreen = isSeen and point.x > 0 and point.x < SCREEN.x
    and point.y > 0 and point.y < SCREEN.y
  return isOnScreen and point or anywhere()
end

local function tap() Scenario.Tap(somewhere()) end

local function drag()
  local start = somewhere()
  Scenario.Drag(start, near(start), near(start))
end

local MOVES = {
  tap, tap, tap, tap, drag, drag,
  function() Scenario.Tap(anywhere()) end,
  function() Scenario.Hold(somewhere(), math.random()) end,
  function() Scenario.Pinch(anywhere(), math.random(600), math.random(600)) end,
  function() Scenario.Wheel(anywhere(), math.random(-3, 3)) end,
  function() Scenario.PressKey(Key.Escape) end,
  function() Scenario.Type("Ahoy [#smile] 你好") end,
  function() Scenario.WaitSeconds(2 * math.random()) end,
}

--- A random tap may lead on to another screen; the play goes on there.
local function visit(name)
  open(name)
  for _ = 1, math.random(0, MOST_MOVES) do
    pick(MOVES)()
  end
  Scenario.Picture()

  local leavesMidDrag = math.random(2) == 1
  if leavesMidDrag then
    local start = somewhere()
    Scenario.Press(start)
    Scenario.MoveTo(near(start))
  end
  leave()
  if leavesMidDrag then Scenario.Release() end
end

Scenario.SetBuildInfo("serverIP", Servers.serverIP)
local screens = findScreens()
print("screens: " .. table.concat(screens, ", "))
assert(#screens > #require("menu") + 1, "no screen behind a chooser was found")

local settled, memory
for round = 1, ROUNDS do
  for _, name in ipairs(screens) do
    print(("round %d: %s"):format(round, name))
    visit(name)
  end
  memory = Scenario.MemoryInUse()
  if memory then print(("%.2f MiB in use"):format(memory / MIB)) end
  if round == SETTLED_ROUND then settled = memory end
end
if settled then Scenario.ExpectNear(memory, settled, settled * MOST_GROWTH, "bytes in use") end
