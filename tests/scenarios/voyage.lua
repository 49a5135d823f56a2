-- One voyage, as a newcomer plays it: from the title to the home port, out to sea, after a pirate
-- until a foe comes for the ship, through the fight, and back to sea with the bounty.

local NEAR_ENOUGH = 2.5 -- Units from the raider at which it gives chase.
local LEG = 2.5 -- Units of one drawn route; a route starts on the ship and ends on the screen.
local REACHED = 0.6 -- Units from a waypoint.

local function Coins(screen)
  return tonumber(screen:Find("Purse/Plate/Coins", Text).text)
end

--- The raider, once it lives.
local function Raider(map)
  return Scenario.WaitUntil("the raider", function()
    for _, ship in ipairs(map.sceneObject:GetComponentsInChildren(CollisionModel)) do
      if ship.ID == "raider" and not ship.death then return ship end
    end
  end)
end

Scenario.WaitForScreen("title")
Scenario.WaitFrames()
Scenario.Screenshot("voyage_title")
Scenario.Tap("Menu_port")

Scenario.WaitForScreen("port")
Scenario.WaitSeconds(1)
Scenario.Screenshot("voyage_port")
Scenario.Tap("Sail")

local sea = Scenario.WaitForScreen("sea")
local map = BattleMap.instance
local ship = map.playerShip.transform
local coins = Coins(sea)
Scenario.WaitSeconds(3)
Scenario.Screenshot("voyage_sea")
Scenario.Tap("Follow")

-- Routes drawn leg by leg, south of Palm Isle and on towards the raider, until it sees the ship and
-- comes for it.
local raider = Raider(map)
local waypoints = { Vector3(3, -1.3, 0), Vector3(6.5, -0.6, 0) }
local legs, lastAt = 0, nil
while require("shell/navigation").Current() == "sea" do
  local goal = waypoints[1] or raider.transform.position
  local ahead = goal - ship.position
  local isIdle = lastAt and (ship.position - lastAt).length < 0.05
  lastAt = ship.position
  if waypoints[1] and ahead.length < REACHED then
    table.remove(waypoints, 1)
  elseif isIdle and ahead.length > NEAR_ENOUGH - REACHED then
    Scenario.Drag(ship, ship.position + ahead.normalized * math.min(LEG, ahead.length))
    legs = legs + 1
    assert(legs < 20, "the raider was never reached")
    if legs == 2 then Scenario.Screenshot("voyage_sailing") end
  end
  Scenario.WaitSeconds(0.5)
end

local fightName = Scenario.WaitUntil("a screen", require("shell/navigation").Current)
assert(fightName == "crew_fight" or fightName == "ship_fight", "the sea led to " .. fightName)
local fight = Scenario.WaitForScreen(fightName)
Scenario.WaitUntil("the fight", function() return fight.fight and fight.fight.isFight end, 30)
Scenario.Screenshot("voyage_fight")
Scenario.Tap("Auto")
Scenario.Tap("Speed")
Scenario.WaitForObject("Continue", 90)
Scenario.WaitSeconds(0.5)
Scenario.Screenshot("voyage_result")
Scenario.Tap("Continue")

sea = Scenario.WaitForScreen("sea")
Scenario.WaitSeconds(3)
assert(Coins(sea) > coins, "no bounty was paid")
Scenario.Screenshot("voyage_back")
Scenario.GoBack("port")
Scenario.GoBack()
