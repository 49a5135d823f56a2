-- A race for supplies against whoever else is in the room. The stand-in server only passes messages
-- on (sample/server/room_relay.h), so each client announces what its own ships do.

local SeaStage = require "sea/sea_stage"
local View = require "shell/view"

local Room = {
  title = "regatta.title",
  hint = "regatta.connecting",
  bundle = "Sea",
  scene = "OpenSea",
  panel = "SeaHud",
}

local SEAT, PLAYER_INFO, PLAYER_STATE, DELIVERED, REMOVE_BOX = "15", "23", "26", "29", "30"
local POSITION, HIDE, SPEED, CARRY = "32", "33", "37", "38"
local CONNECTED, DISCONNECTED, OFF_THE_BOARD = "1", "0", "3"

local TIMEOUT_MS = 5000
local FULL_SPEED, LADEN_SPEED, GUARD_SPEED = 150, 110, 60 -- Hundredths of a unit a second.
local PICK_UP_RANGE, DELIVERY_RANGE = 0.7, 1.4
local SMOKE_SECONDS, GUARD_SECONDS = 4, 3

local CAMPS = { Vector3(-3.4, 1.6, 0), Vector3(3.4, 1.6, 0) }
local SUPPLIES = Vector3(0, -2, 0)
local CHART = {
  width = 10,
  height = 8,
  islands = { { shape = "island_volcano", at = { 0, 1.5 }, scale = 0.5 } },
}

local room -- The visit's { map, id, camp, ships by id, score by camp, isLaden }.

local function send(...)
  LuaTools.PvpSendMessage(table.concat({ ... }, "|"))
end

local function dropSupplies()
  if room.map._mgrFlotage:GetFlotageFromId("supplies") then return end
  room.map:AddFlotage("BattleMapFloat", "supplies", "supplies", "", SUPPLIES, false)
end

--- Each player has a guard boat, which paces before the camp.
local function guardPost(camp, leg)
  return CAMPS[camp].x + (leg % 2 == 0 and -0.8 or 0.8), CAMPS[camp].y - 2.6
end

local function patrol(screen, leg)
  send(POSITION, "guard_" .. room.id, guardPost(room.camp, leg))
  screen:After(GUARD_SECONDS, function() patrol(screen, leg + 1) end)
end

local function addPlayer(id, camp, x, y)
  local model = camp == 1 and "sloop" or "pirate"
  room.ships[id] = room.map:AddPvpPlayer(id, camp, model, x, y, id, FULL_SPEED)
  local postX, postY = guardPost(camp, 0)
  room.map:AddPvpNpc("guard_" .. id, camp, "escort", postX, postY, id, GUARD_SPEED)
  return room.ships[id]
end

local function addSmoke(screen)
  SeaStage.AddTool(screen, "Smoke", "icon_flame", "regatta.smoke", function()
    send(HIDE, room.id, 1)
    screen:Toast("regatta.hidden", SMOKE_SECONDS)
    screen:After(SMOKE_SECONDS, function() send(HIDE, room.id, 0) end)
  end)
end

local handlers = {} -- By message code; the ships read the other messages themselves.

function handlers.socket_state(screen, state)
  if state == CONNECTED then send(SEAT, "") end
  if state == DISCONNECTED then screen:SetHint("regatta.no_server") end
end

handlers[SEAT] = function(screen, id, camp, x, y)
  local map = room.map
  room.id, room.camp = id, tonumber(camp)
  map:InitPvp(0, id)
  for number, place in ipairs(CAMPS) do
    map:AddPvpCamp(number, "BattleMap", "PvpCamp", place, 0)
    local label = View.Of(map:AddNameInfo(place + Vector3(0, -0.95, 0)))
    label:SetText("Plate/Name", number == room.camp and "regatta.home" or "regatta.rival")
  end
  addPlayer(id, room.camp, tonumber(x), tonumber(y))
  dropSupplies()
  map:PvpInitComplete({})
  map:StartGame()

  patrol(screen, 1)
  addSmoke(screen)
  screen:SetHint("regatta.alone")
end

handlers[PLAYER_INFO] = function(screen, id, camp, x, y)
  if room.ships[id] then return end
  local ship = addPlayer(id, tonumber(camp), tonumber(x), tonumber(y))
  ship:GetComponent(PlayerPvpShip):SetFriendShip(tonumber(camp) == room.camp)
  screen:Toast("regatta.joined", id)
  screen:SetHint("regatta.hint")
end

handlers[PLAYER_STATE] = function(screen, id, state)
  if state ~= OFF_THE_BOARD then return end
  room.map:RemovePvpNcp("guard_" .. id)
  dropSupplies()
  screen:Toast("regatta.left", id)
end

handlers[REMOVE_BOX] = function(_, id)
  room.map:DelPvpFloat(id, "supplies")
  LuaTools.PlaySound("coin")
end

handlers[DELIVERED] = function(screen, camp)
  local side = tonumber(camp) == room.camp and "ours" or "theirs"
  room.score[side] = room.score[side] + 1
  screen:Toast("regatta.score", room.score.ours, room.score.theirs)
  LuaTools.PlaySound("win")
  dropSupplies()
end

local function receive(screen, message)
  local fields = {}
  for field in message:gmatch("[^|]+") do table.insert(fields, field) end
  local handler = handlers[fields[1]]
  if handler then handler(screen, table.unpack(fields, 2)) end
end

local function setLaden(isLaden)
  room.isLaden = isLaden
  send(CARRY, room.id, isLaden and 1 or 0)
  send(SPEED, room.id, isLaden and LADEN_SPEED or FULL_SPEED)
end

function Room.Open(screen)
  room = { map = SeaStage.Build(CHART), ships = {}, score = { ours = 0, theirs = 0 } }
  room.map.playerShip.sceneObject:SetActive(false)
  View.Of(room.map.cameraSea.sceneObject):Show("Pointer", false)

  screen:On("ReceivePvpSocket", function(message) receive(screen, message) end)
  screen:On("NetError", function() screen:SetHint("regatta.no_server") end)
  screen:OnClose(LuaTools.PvpCloseSocket)
  LuaTools.HttpServer("servers", "", TIMEOUT_MS, screen:WhileOpen(function(answer)
    local host, port = answer:match("^(.*)|.*|(%d+)$")
    LuaTools.PvpConnectSocket(host, tonumber(port))
  end))
end

function Room.Update()
  if not room.id then return end
  local place = room.ships[room.id].transform.position
  if room.isLaden then
    if Vector3.Distance(place, CAMPS[room.camp]) > DELIVERY_RANGE then return end
    setLaden(false)
    send(DELIVERED, room.camp)
  elseif room.map._mgrFlotage:GetFlotageFromId("supplies") then
    if Vector3.Distance(place, SUPPLIES) > PICK_UP_RANGE then return end
    setLaden(true)
    send(REMOVE_BOX, room.id)
  end
end

return Room
