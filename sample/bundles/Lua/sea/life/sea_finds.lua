-- What floats on the open sea, and what happens when the player's ship touches it. An object's
-- template id is the name of its template in BattleMapFloat.

local Codes = require "sea/life/sea_codes"
local SeaStage = require "sea/sea_stage"

local SeaFinds = {}

local Point, Report, Lock = SeaStage.Point, Codes.Report, Codes.Lock
local BUNDLE = "BattleMapFloat"

local RETURN_SECONDS, WORK_SECONDS, SMOKE_SECONDS = 45, 1.5, 4
local CASKS = 5
local TASK_ARROW = 1
local ON_IT = 1 -- The genre of a hazard itself, as against its warning circle.
local SLOWED = -0.6
local SPAT_OUT = Vector3(0, -1.3, 0)

--- Template, x, y.
local AFLOAT = {
  { "chest", -2.7, 0.7 }, { "chest", 12.5, -8 }, { "chest", -13, 8.5 }, { "false_chest", 7.5, 8.5 },
  { "bottle", -1.5, 1.8 }, { "castaway", -3.3, -1.5 }, { "lantern", 4.5, -8.6 },
  { "wreck", 2.5, -6.6 }, { "shoal", -8, 0.8 }, { "fruit", 5.8, 4.4 }, { "seaweed", -8, -2.4 },
  { "shrine", 13.2, -3.6 }, { "whirlpool", -7.6, 4 }, { "waterspout", 5.6, -7 },
  { "mine", -12.8, -1.6 }, { "mine", -11.4, -1.2 }, { "keg", 7.4, 6.6 },
  { "net", -4.6, -7 }, { "ice", -3, 8.8 },
}
local ICE_DRIFT = { { -3, 8.8 }, { 0, 9.1 }, { 3, 8.6 } }
local BURIED = { -4.5, 5 }

local function place(map, soleID)
  local id, x, y = table.unpack(AFLOAT[tonumber(soleID)])
  map:AddFlotage(BUNDLE, id, id, soleID, Vector3(x, y, 0), false)
  if id == "ice" then map:SetFlotageToMove(soleID, "ice_drift", Codes.Loop.TO_AND_FRO, 0.2) end
end

--- Deletes an object. One of the list comes back later.
local function useUp(life, soleID, seconds)
  life.map:DelFloat(soleID)
  if not tonumber(soleID) then return end
  life:After(seconds or RETURN_SECONDS, function() place(life.map, soleID) end)
end

local function take(coins, text)
  return function(life, soleID)
    useUp(life, soleID)
    life:Pay(coins, text)
  end
end

--- The ship lies still while a bar fills.
local function workAt(coins, text)
  return function(life, soleID)
    local bar = life.map:AddFlotageSlider(soleID, 0, 1 / WORK_SECONDS)
    life.map:FreezePlayer(true, Lock.WORK)
    life:After(WORK_SECONDS, function()
      bar.sceneObject:Destroy()
      life.map:FreezePlayer(false, Lock.WORK)
      take(coins, text)(life, soleID)
    end)
  end
end

--- The map leaves the ship untouchable and frozen at the centre, and the whirlpool spent.
local function spitOut(life, soleID)
  local map = life.map
  map:SetPlayerShipPosition(map.playerShip.transform.position + SPAT_OUT, true)
  map.playerShip:Reset()
  map:FreezePlayer(false, Lock.CAPTURE)
  useUp(life, soleID, 0)
  life:Pay(-10, "sea_life.whirled")
  LuaTools.PlaySound("splash")
end

local TOUCHED = {
  chest = take(25, "sea_life.chest"),
  cask = take(5, "sea_life.cask"),
  wreck = workAt(30, "sea_life.wreck"),
  shoal = workAt(10, "sea_life.shoal"),
  fruit = workAt(10, "sea_life.fruit"),
  whirlpool = spitOut,
  waterspout = spitOut,
}

function TOUCHED.false_chest(life) life:Say("self", "sea_life.false_chest") end
function TOUCHED.lantern(life) life.screen:Toast("sea_life.lantern") end

function TOUCHED.shrine(life)
  life:ShowOnShip("sparks", SMOKE_SECONDS)
  life.screen:Toast("sea_life.shrine")
end

function TOUCHED.bottle(life, soleID)
  life.map:DelFloat(soleID)
  life.map:AddFlotage(BUNDLE, "task_point", "task_point", "buried", Point(BURIED), false)
  life.map:SetTaskIndicateTargetFloat(TASK_ARROW, "", "buried")
  life:Say("self", "sea_life.bottle")
  LuaTools.PlaySound("SE_qtesuccess")
end

local function addRescuedShip(life)
  life.fleet:AddFollowShip("ShipModel", "escort")
end

function TOUCHED.castaway(life)
  life.voyage.done.castaway = true
  addRescuedShip(life)
  life.screen:Toast("sea_life.castaway")
  LuaTools.PlaySound("win")
end

function TOUCHED.seaweed(life)
  life.map:SetPlayerShipSpeedBouns(SLOWED)
  life.map:Resume("self")
  life.screen:Toast("sea_life.seaweed")
end

local function answerHazards(life, map)
  local function onHazard(id, soleID, genre)
    if genre ~= ON_IT then return life.screen:Toast("sea_life.near_" .. id) end
    take(-10, "sea_life." .. id)(life, soleID)
  end
  life.On(Report.TRAP, onHazard)
  life.On(Report.SUNDRIES, onHazard)

  life.On(Report.HIT, function(soleID, _, genre)
    if genre ~= Codes.Ship.PLAYER then return end
    local ship = map.playerShip.transform.position
    map:CreatEffectAtPoint(BUNDLE, "Torpedo_bomb", "blast" .. soleID, ship)
    life:ShowOnShip("smoke", SMOKE_SECONDS)
    life:Pay(-15, "sea_life.blast")
    LuaTools.PlaySound("Bgm_Torpedo_bomb")
  end)
end

function SeaFinds.Add(life)
  local map = life.map
  map:AddPath("ice_drift", Codes.Path.OTHER, SeaStage.Points(ICE_DRIFT))
  for index, entry in ipairs(AFLOAT) do
    if not life.voyage.done[entry[1]] then place(map, tostring(index)) end
  end
  if life.voyage.done.castaway then addRescuedShip(life) end
  for index = 1, CASKS do map:AddRandomFlotage(BUNDLE, "cask", "cask", "cask" .. index, 0) end

  life.On(Report.TOUCH, function(id, soleID)
    if TOUCHED[id] then TOUCHED[id](life, soleID) end
  end)
  life.On(Report.LEAVE, function(id)
    if id == "seaweed" then map:SetPlayerShipSpeedBouns(0) end
  end)
  life.On(Report.TASK_POINT, function(_, soleID)
    life.voyage.done.bottle = true
    map:HideTaskIndicate(TASK_ARROW)
    life:ShowOnShip("sparkle", SMOKE_SECONDS)
    take(80, "sea_life.buried")(life, soleID)
  end)
  answerHazards(life, map)
end

return SeaFinds
