-- The other ships of the open sea, and how they take to the player. A ship's `soleID` is its key
-- in SHIPS and names its texts.

local Codes = require "sea/life/sea_codes"
local SeaStage = require "sea/sea_stage"
local View = require "shell/view"

local SeaShips = {}

local Report, Loop, Path, Ship = Codes.Report, Codes.Loop, Codes.Path, Codes.Ship
local HOSTILE, FRIENDLY = Codes.Attitude.HOSTILE, Codes.Attitude.FRIENDLY

local HAIL_SECONDS, TRADE_SECONDS, RETURN_SECONDS, CHASE_SECONDS = 1.2, 1.5, 40, 12
local LOSES_SIGHT_AT, WENT_BEYOND = 3, 1
local RAMMED_FLEET = -1
local RANSOM = 20

local function monster(map, id, ship)
  local start = SeaStage.Point(ship.path[1])
  return map:AddMonster(id, id, id, ship.loop, false, ship.speed, start, ship.attitude,
    ship.model, 0)
end

local function guard(map, id, ship)
  return map:AddDynamicMonster(id, id, id, ship.loop, ship.speed, ship.attitude, ship.model)
end

local function traveller(map, id, ship)
  return map:AddOffLinePlayer(id, id, ship.speed, ship.model, ship.attitude, id, false)
end

local function convoy(map, id, ship)
  return map:AddTradePlayerr(id, id, ship.speed, ship.model, { "escort" })
end

--- Those with a `bounty` fight: gun to gun, or hand to hand if they `board`. The others are
--- friendly, and trade once if they have `goods`.
local SHIPS = {
  { id = "raider", add = monster, model = "pirate", speed = 0.9, loop = Loop.ROUND, bounty = 50,
    board = true, path = { { 9, 1.5 }, { 10.8, 2.6 }, { 11, 0.6 }, { 9.6, 0.2 } } },
  { id = "warden", add = guard, model = "pirate", speed = 0.7, loop = Loop.TO_AND_FRO, bounty = 50,
    traffic = Path.DYNAMIC_MONSTER, path = { { 9.6, 8.9 }, { 13, 8.6 }, { 13.6, 5 } } },
  { id = "serpent", add = monster, model = "serpent", speed = 0.4, loop = Loop.WANDER, bounty = 80,
    path = { { 8, -8.8 } } },
  { id = "hulk", add = monster, model = "hulk", speed = 0.1, loop = Loop.TO_AND_FRO, goods = 20,
    path = { { -13.5, -8.6 }, { -11.5, -8.8 }, { -9.5, -8.5 } } },
  { id = "supply", add = monster, model = "supply", speed = 0.4, loop = Loop.TO_AND_FRO, goods = 15,
    path = { { -13.4, 3.6 }, { -11.5, 3.9 }, { -9.8, 3.2 } } },
  { id = "marina", add = traveller, model = "navy", speed = 0.4, traffic = Path.OFFLINE_PLAYER,
    path = { { -0.2, 0.9 }, { 0.4, 2.2 }, { 0.9, 3.8 }, { 3, 4.4 }, { 4.6, 4.9 } } },
  { id = "rival", add = traveller, model = "pirate", speed = 0.8, bounty = 60, board = true,
    traffic = Path.OFFLINE_PLAYER, path = { { -6.8, -8.8 }, { -6.6, -7 }, { -6.9, -5.6 } } },
  { id = "convoy", add = convoy, model = "trader", speed = 0.5, goods = 20, traffic = Path.TRADER,
    path = { { -4, -4.2 }, { 0, -4.7 }, { 3, -4.2 }, { 6.5, -4.4 } } },
}
for _, ship in ipairs(SHIPS) do
  ship.attitude = ship.bounty and HOSTILE or FRIENDLY
  SHIPS[ship.id] = ship
end

local function startFight(life, ship, foeAt)
  if life.voyage.fight then return end
  local voyage, playerAt = life.voyage, life.map.playerShip.transform.position
  voyage.fight, voyage.start = { ship = ship, foeAt = foeAt }, nil
  life:LeaveFor(ship.board and "crew_fight" or "ship_fight", function(hasWon)
    voyage.fight.isWon = hasWon
    voyage.start = hasWon and playerAt or nil
  end)
end

--- Back from a fight: the winner is where it took place, and watches the foe sink. One who lost or
--- left it starts from home.
local function endFight(life, fight, npc)
  life.voyage.fight = nil
  if not fight.isWon then return life:Pay(-RANSOM, "sea_life.ransom") end
  npc.transform.position = fight.foeAt
  life.map:KillDesigneeMonster(fight.ship.id, true)
  life:Pay(fight.ship.bounty, "sea_life.bounty")
end

local function answerMeetings(life, map, afloat)
  life.On(Report.FIGHT, function(_, soleID)
    local ship = SHIPS[soleID]
    if not ship then return end
    -- A trade ship cannot be given a bubble.
    life:Say(ship.add == convoy and "self" or soleID, "sea_life." .. soleID .. "_cry")

    if ship.bounty then
      map:FreezeAll(true, Codes.Lock.FIGHT)
      LuaTools.PlaySound("Bgm_Torpedo_bomb")
      local place = afloat[soleID].transform.position
      return life:After(HAIL_SECONDS, function() startFight(life, ship, place) end)
    end
    if ship.goods and life:Once(soleID) then life:Pay(ship.goods, "sea_life.traded") end
    -- A convoy halts itself and the player. The release of a lock sets both going again.
    map:FreezePlayer(true, Codes.Lock.TRADE)
    life:After(TRADE_SECONDS, function()
      map:FreezePlayer(false, Codes.Lock.TRADE)
      map:FreezeDesigneeNpc(false, soleID, Codes.Lock.TRADE, Ship.TRADER)
    end)
  end)
end

local function answerAlerts(life, map, afloat)
  local function showGauge(soleID, isShown)
    local isHostile = SHIPS[soleID] and SHIPS[soleID].bounty
    if isHostile then afloat[soleID].shipInfo.obgAlert:SetActive(isShown) end
    return isHostile
  end
  life.On(Report.ENTER_ALERT, function(_, soleID)
    if not showGauge(soleID, true) then return end
    map:SetNpcPursuTarget(soleID, Ship.MONSTER, true, "", Ship.PLAYER)
  end)
  life.On(Report.LEAVE_ALERT, function(_, soleID) showGauge(soleID, false) end)
  life.On(Report.PURSUIT, function() life.screen:Toast("sea_life.pursuit") end)
  life.On(Report.CROSS_DISTANCE, function(_, soleID, genre)
    if genre == WENT_BEYOND and SHIPS[soleID] and afloat[soleID].currentState == "PursueState" then
      map:SetNpcPursuTarget(soleID, Ship.MONSTER, false, "", Ship.PLAYER)
      life.screen:Toast("sea_life.escaped")
    end
  end)
end

function SeaShips.Add(life)
  local map, afloat = life.map, {}
  local function launch(ship)
    local npc = ship.add(map, ship.id, ship)
    afloat[ship.id] = npc
    local panel = View.Of(npc.shipInfo.sceneObject)
    panel:SetText("Plate/Name", "sea_life." .. ship.id)
    panel:Find("Plate/Name", Text).color = ship.bounty and "#ffa07a" or "#a9d46c"
    if ship.bounty and ship.add ~= traveller then
      npc.pursueTime = CHASE_SECONDS
      map:SetShipAlertValue(ship.id, "sight", LOSES_SIGHT_AT)
    end
  end
  for _, ship in ipairs(SHIPS) do
    map:AddPath(ship.id, ship.traffic or Path.MONSTER, SeaStage.Points(ship.path))
    launch(ship)
  end

  answerMeetings(life, map, afloat)
  answerAlerts(life, map, afloat)
  life.On(Report.HIT, function(_, soleID, genre)
    if genre == RAMMED_FLEET then return life.screen:Toast("sea_life.fleet_rammed") end
    if genre ~= Ship.PLAYER then map:KillDesigneeMonster(soleID, true) end
  end)
  life.On(Report.SHIP_DIED, function(_, soleID)
    LuaTools.PlaySound("splash")
    if SHIPS[soleID] then life:After(RETURN_SECONDS, function() launch(SHIPS[soleID]) end) end
  end)

  local fight = life.voyage.fight
  if fight then endFight(life, fight, afloat[fight.ship.id]) end
end

return SeaShips
