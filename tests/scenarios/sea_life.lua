-- Life on the open sea: what the player meets there, and how the sample answers it.

local Codes = require "sea/life/sea_codes"
local Report = Codes.Report

local MOST_DRAW_CALLS = 150

local screen = Scenario.OpenScreen("sea")
local map = BattleMap.instance
local player = map.playerShip
local ship = player.transform
-- These might turn up anywhere.
map:SwSeaNpc(false, "serpent", Codes.Ship.MONSTER)
for index = 1, 5 do map:SwFloat(false, "cask" .. index) end

local reports = {}
require("shell/events").On("SeaReport", function(code, key, value, genre)
  reports[code .. " " .. key] = { value = value, genre = genre }
end)

local function At(x, y)
  return Vector3(x, y, 0)
end

--- A living sea object, by its template id.
local function Living(id)
  for _, object in ipairs(map.sceneObject:GetComponentsInChildren(CollisionModel)) do
    if object.ID == id and not object.death then return object end
  end
end

local function Coins()
  return tonumber(screen:Find("Purse/Plate/Coins", Text).text)
end

local function WaitForReport(code, key, timeout)
  local name = code .. " " .. key
  return Scenario.WaitUntil("the report " .. name, function() return reports[name] end, timeout)
end

local function PutShipAt(place)
  map:SetPlayerShipPosition(place, true)
  Scenario.WaitSeconds(0.6)
end

--- Draws a route from a unit and a half south of `place` to it, and waits for so many coins more.
local function SailTo(place, gain, what)
  PutShipAt(place - At(0, 1.5))
  local before = Coins()
  Scenario.Drag(ship, place)
  Scenario.WaitUntil(what, function() return Coins() == before + gain end)
end

Scenario.WaitSeconds(2)
Scenario.Screenshot("life_start")
assert(Scenario.DrawCalls() <= MOST_DRAW_CALLS)

-- A rescued captain's ship follows in column, and a treasure flies aboard.
local coins = Coins()
Scenario.Drag(ship, At(-3.3, -1.5), At(-4, -0.3), At(-2.7, 0.4), At(-1, 0.8))
WaitForReport(Report.TOUCH, "castaway")
WaitForReport(Report.TOUCH, "chest")
Scenario.ExpectEqual(Coins(), coins + 25, "the purse")
Scenario.WaitSeconds(0.2)
Scenario.Screenshot("life_treasure")
Scenario.WaitSeconds(2.5)
local behind = SceneObject.Find("Travellers/FleetShip").transform.position - ship.position
Scenario.ExpectNear(behind.length, 1.5, 0.2, "the column")
map.sceneObject:GetComponent(FleetController):RemoveFollowShip()

-- A message in a bottle leads to a hoard.
PutShipAt(At(-1.5, 1.8))
assert(player.objIndicate[2].active, "no arrow leads to the hoard")
SailTo(At(-4.5, 5), 80, "the hoard")

-- A whirlpool takes the ship, and the script gives it back.
PutShipAt(At(-7.6, 2.5))
Scenario.Drag(ship, At(-7.6, 4))
Scenario.WaitUntil("the capture", function() return player.hidePlayerShip end)
Scenario.WaitSeconds(1)
Scenario.Screenshot("life_whirlpool")
WaitForReport(Report.TOUCH, "whirlpool")
assert(not player.hidePlayerShip and player.shipDrag.enabled, "the ship was not set free")

SailTo(At(-8, 0.8), 10, "the catch")
SailTo(At(-11.4, -1.2), -15, "the mine")
Scenario.WaitSeconds(0.2)
Scenario.Screenshot("life_mine")
SailTo(At(-4.6, -7), -10, "the net")
SailTo(At(13, 2), 40, "the new port")

-- A keg goes off some time after the ship has left it.
PutShipAt(At(7.4, 6.6))
PutShipAt(At(5.9, 7.9))
Scenario.Screenshot("life_keg")
Scenario.WaitUntil("the explosion", function() return SceneObject.Find("Torpedo_bomb") end)

-- Places, the courier and the hulk report too.
local function Visit(place, code, key, genre)
  PutShipAt(place)
  Scenario.ExpectEqual(WaitForReport(code, key).genre, genre, key)
end
Visit(At(-1.5, -5.8), Report.HARBOUR, "harbour", 2)
Scenario.Screenshot("life_harbour")
Visit(At(-11.6, 1.5), Report.CAMP, "camp", 27)
Visit(At(-9.2, -5.1), Report.ADVENTURE, "cave", -1)
Visit(Living("hulk").transform.position + At(0, 0.8), Report.CAMP, "hulk", 16)
Scenario.Screenshot("life_bay")
Visit(Living("courier").transform.position, Report.TOUCH_CAMP, "courier", 7)

-- The convoy stops to trade, and sails on.
local convoy = Living("convoy")
Visit(convoy.transform.position + At(0, -0.45), Report.FIGHT, "convoy", 1)
Scenario.Screenshot("life_convoy")
Scenario.WaitUntil("the convoy to sail on", function() return convoy.moveOnPath.startMove end)

-- The raider gives chase, and is beaten.
local raider = Living("raider")
PutShipAt(raider.transform.position + At(-1.2, -0.3))
Scenario.WaitUntil("the chase", function() return raider.currentState == "PursueState" end)
Scenario.Screenshot("life_chase")
WaitForReport(Report.FIGHT, "raider")
coins = Coins()
local foughtAt = ship.position

local fightScreen = Scenario.WaitForScreen("crew_fight")
Scenario.WaitUntil("the fight", function()
  return fightScreen.fight and fightScreen.fight.isFight
end, 30)
Scenario.Tap("Auto")
Scenario.Tap("Speed")
Scenario.WaitForObject("Continue", 60)
Scenario.WaitSeconds(0.3)
Scenario.Tap("Continue")

screen = Scenario.WaitForScreen("sea")
Scenario.ExpectEqual(WaitForReport(Report.SHIP_DIED, "raider").genre, 1)
Scenario.ExpectEqual(Coins(), coins + 50, "the purse after the fight")
Scenario.ExpectNear(BattleMap.instance.playerShip.transform.position, foughtAt, 0.01, "the ship")
Scenario.WaitSeconds(0.8)
Scenario.Screenshot("life_sinking")
Scenario.WaitForObject("rewardBox")

-- One who runs from the warden's guns starts from home, the poorer for it.
map, coins = BattleMap.instance, Coins()
map:SetPlayerShipPosition(Living("warden").transform.position, false)
Scenario.WaitForScreen("ship_fight")
screen = Scenario.GoBack("sea")
Scenario.ExpectEqual(Coins(), coins - 20, "the purse after running away")
Scenario.ExpectNear(BattleMap.instance.playerShip.transform.position, At(-1, -0.5), 0.01, "home")

Scenario.GoBack()
