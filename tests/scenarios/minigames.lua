-- Plays each of the seven mini-games by taps and drags, to its end where it has one.

local View = require "shell/view"

local MOST_DRAW_CALLS = 150

local function play(name, template, game)
  Scenario.Tap("Game_" .. name)
  Scenario.WaitForScreen("minigames/" .. name .. "_game")
  game(View.Of(Scenario.WaitForObject(template)))
  Scenario.GoBack("minigames")
  assert(not SceneObject.Find(template), template .. " was left behind")
end

local function look(name)
  Scenario.Screenshot("minigames_" .. name)
  assert(Scenario.DrawCalls() <= MOST_DRAW_CALLS, name .. " takes too many draw calls")
end

local function textAt(panel, path)
  return panel:Find(path, Text).text
end

local function waitForOutcome(panel, verdict, timeout)
  local object = panel:Find("Board/Outcome/" .. verdict)
  Scenario.WaitUntil(object.path, function() return object.activeInScene end, timeout)
end

--- The controls of that class below `path` that are not scaled away.
local function showing(panel, path, class)
  local found = {}
  for _, component in ipairs(panel:Find(path):GetComponentsInChildren(class)) do
    if component.transform.localScale.x > 0 then table.insert(found, View.Of(component.sceneObject)) end
  end
  return found
end

--- Calls `action` on pairs of the list until it answers true.
local function findPair(list, action)
  for first = 1, #list do
    for second = first + 1, #list do
      if action(list[first], list[second]) then return true end
    end
  end
end

local function playLink(panel)
  local game = panel:Find(".", LinkGame)
  local function tryPair(a, b)
    if a:Find(".", Image).sprite ~= b:Find(".", Image).sprite then return false end
    local before = game.tileNum
    Scenario.Tap(a.object)
    Scenario.Tap(b.object)
    if game.tileNum < before then return true end
    Scenario.Tap(b.object) -- Drops the pick.
  end

  look("link_start")
  Scenario.Tap(panel:Find("Board/Start/Again"))
  Scenario.ExpectEqual(game.tileNum, 28, "tiles dealt")

  Scenario.Tap(panel:Find("Side/Pause"))
  local frozen = game.gameTime
  Scenario.WaitUntil("a hint", function()
    return findPair(showing(panel, "Board/Tiles", Tile), function(a, b)
      return a:Find(".", Image).color.a < 1 and b:Find(".", Image).color.a < 1 and tryPair(a, b)
    end) or Scenario.WaitSeconds(1)
  end, 14)
  Scenario.ExpectEqual(game.gameTime, frozen, "the paused clock")
  look("link")
  Scenario.Tap(panel:Find("Side/Pause"))

  while not game.gameOver do
    Scenario.WaitSeconds(0.25)
    -- A board may stay dead after its reshuffle; a player would deal again.
    if not game.actoSpawn and not findPair(showing(panel, "Board/Tiles", Tile), tryPair) then
      Scenario.Tap(panel:Find("Side/New"))
    end
  end
  assert(game.win and game.tileNum == 0 and game.gameTime > 0)
  waitForOutcome(panel, "Win")

  Scenario.Tap(panel:Find("Board/Outcome/Again"))
  game.gameTime = 0.1
  waitForOutcome(panel, "Fail")
  assert(game.gameOver and not game.win)
end

local function playShooter(panel)
  local game, bar = panel:Find(".", UISquirrel), panel:Find("Side/Bar/Fill", Image)
  local hasScored
  Scenario.WaitSeconds(3)
  Scenario.WaitUntil("the last life", function()
    if bar.fillAmount == 1 then Scenario.Tap(panel:Find("Side/Fire")) end
    if game.score > 0 and not hasScored then
      hasScored = true
      Scenario.WaitSeconds(0.16)
      look("shooter")
    end
    return game.lose
  end, 180)
  assert(hasScored, "no shell hit a squirrel")
  Scenario.ExpectEqual(game.life, 0, "lives")
  Scenario.ExpectEqual(textAt(panel, "Side/Score/Value"), tostring(game.score), "the score")
  waitForOutcome(panel, "Win")
  look("shooter_end")
end

local function playSlide(panel)
  local swipes = { Vector2(60, 0), Vector2(0, -60), Vector2(-60, 0), Vector2(0, -60) }
  for turn = 0, 27 do
    local middle = Scenario.ScreenPoint(panel:Find("Board/Cells"))
    Scenario.Drag(middle, middle + swipes[turn % #swipes + 1])
    Scenario.WaitSeconds(0.22)
  end
  assert(tonumber(textAt(panel, "Side/Best/Value")) >= 16, "the numbers did not merge")
  look("slide")
end

local function playSum(panel)
  local function clearPair(a, b)
    if tonumber(textAt(a, "Number")) + tonumber(textAt(b, "Number")) ~= 36 then return false end
    Scenario.Tap(a.object)
    Scenario.Tap(b.object)
    return true
  end

  local first = showing(panel, "Board/Cells", Button)[1].object
  Scenario.Tap(first)
  look("sum")
  Scenario.Tap(showing(panel, "Board/Cells", Button)[2].object)
  repeat until not findPair(showing(panel, "Board/Cells", Button), clearPair)
  waitForOutcome(panel, "Win")
end

local function playFlip(panel)
  local cells = showing(panel, "Board/Cells", PuzzlePicture)
  look("flip")
  -- On this board, chasing the moons down row by row solves whatever can be solved.
  for index = 1, 12 do
    if cells[index]:Find("Night").active then Scenario.Tap(cells[index + 4].object) end
  end
  waitForOutcome(panel, "Win")

  Scenario.Tap(panel:Find("Board/Outcome/Again"))
  Time.scale = 5
  waitForOutcome(panel, "Fail", 7)
  look("flip_end")
end

--- The colours from the bottom up: a run of three, the third from the top, and a run of two.
local function solveRiddle(riddle)
  local above, below = {}, {}
  for first, relation, second in riddle:gmatch("(%a+) is just (%a+) (%a+)") do
    if relation == "below" then first, second = second, first end
    above[second], below[first] = first, second
  end
  local order = { [4] = riddle:match("(%a+) is the third") }
  for lower, upper in pairs(above) do
    local place = below[lower] and 2 or above[upper] and 1 or 5
    order[place], order[place + 1] = lower, upper
  end
  return order
end

local function playBeads(panel)
  local names = { ["100"] = "Red", ["110"] = "Yellow", ["010"] = "Green", ["001"] = "Blue",
    ["000"] = "Black", ["111"] = "White" }
  local beads = {}
  for _, bead in ipairs(showing(panel, "Board/Tray", Bead)) do
    local color = bead:Find(".", Image).color
    beads[names[("%.0f%.0f%.0f"):format(color.r, color.g, color.b)]] = bead.object
  end

  for place, name in ipairs(solveRiddle(textAt(panel, "Board/Note/Riddle"))) do
    if place == 4 then look("beads") end
    Scenario.Tap(beads[name])
  end
  waitForOutcome(panel, "Win")
  Scenario.Tap(panel:Find("Board/Outcome/Again"))
  Scenario.ExpectEqual(#showing(panel, "Board/Tray", Bead), 6, "beads back in the tray")
end

local function playTreasure(panel)
  local cells, reported = showing(panel, "Board/Cells", SeaTreasureCell), nil
  local stopListening = require("shell/events").On("TreasureCellClick", function(name)
    reported = name
  end)
  for turn = 0, #cells - 1 do
    if panel:Find("Board/Outcome").active then break end
    local index = turn * 5 % #cells
    Scenario.Tap(cells[index + 1].object)
    Scenario.ExpectEqual(reported, tostring(index), "the tapped cell")
    if turn == 6 then look("treasure") end
  end
  assert(panel:Find("Board/Outcome").active, "the digging never ended")
  stopListening()
end

Scenario.OpenScreen("minigames")
look("chooser")
play("link", "LinkPanel", playLink)
play("shooter", "ShooterPanel", playShooter)
play("slide", "SlidePanel", playSlide)
play("sum", "SumPanel", playSum)
play("flip", "FlipPanel", playFlip)
play("beads", "BeadPanel", playBeads)
play("treasure", "TreasurePanel", playTreasure)
Scenario.GoBack()
