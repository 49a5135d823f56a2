-- The fixed places of the open sea: ports, a harbour, a camp, a cave and a squall.

local Codes = require "sea/life/sea_codes"
local SeaStage = require "sea/sea_stage"
local View = require "shell/view"

local SeaPlaces = {}

local Point, Report = SeaStage.Point, Codes.Report
local BUNDLE = "BattleMapFloat"

local HOME, FAR_PORT, HARBOUR, CAMP = { -5.6, -0.9 }, { 13, 2 }, { -1.5, -7.3 }, { -12.5, 1.5 }
local CAVE, SQUALL = { -9.4, -5.1 }, { -7.5, 7.5 }
local NAME_OFFSET = Vector3(0, -1.05, 0)
local PORT_SIGHT, QUAY_RADIUS, SQUALL_RADIUS = 3, 0.9, 2.5
local NEW_PORT, AT_THE_QUAY = 1, 1
local PORT_REWARD, CAVE_REWARD, LETTER_REWARD = 40, 60, 15

local function setName(label, text)
  View.Of(label.sceneObject):SetText("Plate/Name", text)
end

local function addPorts(life, map)
  local function addPort(soleID, at, isOpen)
    map:AddSeaPort(BUNDLE, "port", "port", soleID, Point(at), isOpen, PORT_SIGHT)
    setName(map:AddNameInfo(Point(at) + NAME_OFFSET).transform, "sea_life." .. soleID)
    if isOpen then map:SetSeaHavenSikn(soleID, BUNDLE, "sign_open") end
  end
  addPort("home", HOME, true)
  addPort("far_port", FAR_PORT, life.voyage.done.far_port == true)

  life.On(Report.PORT, function(_, soleID, genre)
    if genre ~= NEW_PORT then return life.screen:Toast("sea_life.port_welcome") end
    life.voyage.done[soleID] = true
    map:SetHavenIndex(soleID)
    map:SetSeaHavenSikn(soleID, BUNDLE, "sign_open")
    life:Pay(PORT_REWARD, "sea_life.port_found")
  end)
end

local function addHarbour(life, map)
  local at = Point(HARBOUR)
  local harbour = map:AddHarbour(BUNDLE, "harbour", "harbour", "harbour", at, at + NAME_OFFSET, 0,
    QUAY_RADIUS)
  setName(harbour.harbourInfo, "sea_life.harbour")

  life.On(Report.HARBOUR, function(_, _, genre)
    if genre ~= AT_THE_QUAY then return life.screen:Toast("sea_life.harbour_near") end
    map:SetPlayerShipSpeedBouns(0.5)
    life.screen:Toast("sea_life.harbour_refit")
    life:After(20, function() map:SetPlayerShipSpeedBouns(0) end)
  end)
end

local function addCamp(life, map)
  local camp = map:AddCampNode(BUNDLE, "camp", "camp", "camp", Point(CAMP), 0)
  -- A camp's label stands on its centre, so its plate is moved down to where the others are.
  camp.campNodeInfo:Find("Plate").localPosition = NAME_OFFSET
  setName(camp.campNodeInfo, "sea_life.camp")
  -- The courier drifts on the current that has its id.
  map:AddFlotage(BUNDLE, "courier", "courier", "current2", Vector3(), false)

  life.On(Report.CAMP, function(id) life.screen:Toast("sea_life.near_" .. id) end)
  life.On(Report.TOUCH_CAMP, function(_, soleID)
    map:DelFloat(soleID)
    life:Pay(LETTER_REWARD, "sea_life.letters")
  end)
end

local function addCave(life, map)
  map:AddAdventureIslandEntrance(BUNDLE, "cave", "cave", "cave", Point(CAVE), false)
  life.On(Report.ADVENTURE, function()
    if not life:Once("cave") then return life.screen:Toast("sea_life.cave_empty") end
    life:Pay(CAVE_REWARD, "sea_life.cave")
  end)
end

local function addSquall(life, map)
  map:AddTriggerCricle("squall", SQUALL_RADIUS, Point(SQUALL), false)
  life.On(Report.ENTER_CIRCLE, function(key)
    if key ~= "squall" then return end
    map:SetWeather(0, "rain")
    life:Say("self", "sea_life.squall")
  end)
  life.On(Report.LEAVE_CIRCLE, function(key)
    local rain = key == "squall" and map.cameraSea.transform:Find("rain")
    if rain then rain.sceneObject:Destroy() end
  end)
end

--- The land under the places, which is not drawn.
function SeaPlaces.AddShores(map)
  for _, place in ipairs { HOME, FAR_PORT, HARBOUR, CAMP } do
    map:LoadIsland(BUNDLE, "shore", Point(place), 0)
  end
end

function SeaPlaces.Add(life)
  for _, add in ipairs { addPorts, addHarbour, addCamp, addCave, addSquall } do
    add(life, life.map)
  end
end

return SeaPlaces
