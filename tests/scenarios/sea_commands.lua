-- Every command of the sea map, from Lua; and a script that changes the sea from inside a report.

local Codes = require "sea/life/sea_codes"
local Navigation = require "shell/navigation"

local Report, Ship, Loop = Codes.Report, Codes.Ship, Codes.Loop
local Equal, Near = Scenario.ExpectEqual, Scenario.ExpectNear
local FLOATING, HOSTILE, FRIENDLY, ANY_TRAFFIC = "BattleMapFloat", 0, 1, 63

Scenario.OpenScreen("sea")
local map = BattleMap.instance
local player, camera = map.playerShip, map.cameraSea.transform

-- The sample no longer hears of anything, and its ships are gone.
local reports, answer = {}, nil
map:SetTriggerCallback(function(code, key, value, genre)
  reports[table.concat({ code, key, value, genre }, " ")] = true
  if answer then answer(code, key, value) end
end)
map:KillAll()
Scenario.WaitSeconds(1.6)

local function At(x, y)
  return Vector3(x, y, 0)
end

local function Find(path)
  return SceneObject.Find("SeaMap/" .. path)
end

--- A living sea object, by its template id.
local function Living(id)
  for _, object in ipairs(map.sceneObject:GetComponentsInChildren(CollisionModel)) do
    if object.ID == id and not object.death then return object end
  end
end

local function ExpectReport(report)
  Scenario.WaitUntil("the report " .. report, function() return reports[report] end)
end

local function Float(template, soleID, place)
  map:AddFlotage(FLOATING, template, soleID, soleID, place, false)
  return Living(soleID)
end

local function Monster(soleID, place, path)
  return map:AddMonster("m", soleID, path or "", Loop.ROUND, false, 1, place, HOSTILE, "pirate", 0)
end

--- `switch(isOn)` hides `object` and shows it again.
local function ExpectSwitch(object, switch)
  switch(false)
  assert(not object.active, object.name .. " stayed on")
  switch(true)
  assert(object.active, object.name .. " stayed off")
end

map:AddPath("lane", ANY_TRAFFIC, { At(-3, 4), At(0, 4.5), At(3, 4) })
map:AddPath("south", 0, { At(-3, -5), At(0, -5), At(3, -5) })
map:AddPath("empty", 0, {})

-- Places
local labels = Find("Labels").transform
local labelCount = labels.childCount
map:AddIsland("Sea", "island_round", "isle", "Isle", At(0, 8), At(0, -1), 0.3, 0.3, 0, false)
Equal(labels.childCount, labelCount + 1, "the labels")
ExpectSwitch(Living("isle").sceneObject, function(on) map:SwIsland(on, "isle") end)
Scenario.ExpectError("no island", map.SwIsland, map, true, "atlantis")

map:AddOceanCurrent("Sea", "current", "south", false)
local current = map:GetOceanCurrent("south")
ExpectSwitch(current.sceneObject, function(on) map:SwOceanCurrent(on, "south") end)
map:SwOceanCurrent(false, "nowhere")

map:AddTriggerCricle("ring", 0.5, At(0, 0), true)
map:AddMapUI("Sea", "Shangmao", "ring")
Scenario.WaitFrames(2)
map:SwTriggers(true, "ring")
assert(SceneObject.Find("BattleMapTriggerCircle/Shangmao"))
map:RemoveMapUI("ring")
Scenario.WaitFrames(2)
assert(not SceneObject.Find("BattleMapTriggerCircle/Shangmao"))

map:SetWeather(1, "rain")
assert(camera:Find("rain"))
map:CreatWarFog(0.7)
Near(player.viewSize, 0.7, 1e-6, "the sight")

-- Floating objects, effects and bubbles
local buoy = Float("lantern", "buoy", At(0, 0))
ExpectSwitch(buoy.sceneObject, function(on) map:SwFloat(on, "buoy") end)
Equal(map:SetFlotageToMove("buoy", "lane", Loop.ROUND, 0), nil)
Near(buoy.transform.position, At(-3, 4), 1e-4, "the buoy on its path")
Scenario.ExpectError("no points", map.SetFlotageToMove, map, "buoy", "empty", Loop.ROUND, 1)
Scenario.ExpectError("not a CampFlotage", map.SwDesigneeTrigger, map, "buoy", "", true)
map:SwDesigneeTrigger("current2", "", true)
assert(not Living("courier").bigCircleCollider2D.enabled)
Near(map:AddFlotageSlider("buoy", 0, 1).transform.position, At(-3, 4), 1e-4, "the bar")

local effect = map:CreatEffectAtPoint(FLOATING, "sparks", "fx", At(1, 1))
Equal(map:GetEffectFromSoleID("fx"), effect)
map:DestroyEffect("fx")
Scenario.ExpectError("not find  IDfx", map.GetEffectFromSoleID, map, "fx")
assert(map:Talk(1, 1, "Here", 1, 0) and not map:Talk("nobody", "There", 1, 0))

-- NPC ships
local hunter = Monster("hunter", At(0, 0), "lane")
assert(not Monster("hunter", At(0, 0)) and not Monster("lost", At(0, 0), "nowhere"))
Scenario.ExpectLog("hunter存在")
Scenario.ExpectLog("nowhere不存在路径")
assert(map:AddDynamicMonster("d", "guard", "south", Loop.ROUND, 0, FRIENDLY, "serpent"))
local friend = map:AddOffLinePlayer("o", "friend", 0, "navy", FRIENDLY, "south", true)
local trader = map:AddTradePlayerr("t", "trader", 0, "trader", {})
Scenario.WaitFrames(2)
local smoke = map:CreatEffectAtUnit(FLOATING, "smoke", "trader", "", Ship.TRADER)
Equal(smoke.transform.parent, trader.transform)
assert(map:CreatEffectAtUnit(FLOATING, "smoke", nil, nil, Ship.PLAYER))
ExpectSwitch(friend.sceneObject, function(on) map:SwSeaNpc(on, "friend", Ship.OFFLINE_PLAYER) end)

map:SetMonsterPath("hunter", "lane", false, Loop.ROUND, 2)
Near(hunter.transform.position, At(3, 4), 1e-4, "the monster on its third point")
map:SetAttitudeForNpcToPlayer("hunter", FRIENDLY)
map:SetNpcSpeed("hunter", 6)
map:SetNpcPursuTarget("hunter", Ship.MONSTER, true, "guard", Ship.MONSTER)
ExpectReport("16 hunter guard -1")
map:SetAttitudeForNpcToNpc("hunter", "guard", 2)
assert(hunter.attitude == FRIENDLY and hunter:JudgeEnemyRelation("guard") == 2)
map:SetShipAlertValue("hunter", "far", 50)
ExpectReport("7 far hunter 0")
map:CreatFight("hunter")
ExpectReport("1 m hunter 0")
map:KillDesigneeMonster("hunter", false)

-- The player's ship
map:SetTaskIndicatePos(0, { 9, -0.5 })
map:SetTaskIndicateTargetMonster(1, "d", "")
map:SetTaskIndicateTargetOffLinePlayer(2, "", "friend")
map:SetTaskIndicateTargetFloat(3, "buoy", "")
Scenario.WaitFrames(2)
for slot, arrow in ipairs(player.objIndicate) do
  assert(arrow.active, "no arrow in slot " .. slot - 1)
  map:HideTaskIndicate(slot - 1)
end
Scenario.ExpectError("task type", map.HideTaskIndicate, map, 4)

map:SetPlayerShipSpeedBouns(1)
Near(player.shipMove.Speed, 2 * player.speed, 1e-4, "the speed")
map:PlayerStopMove()
assert(not player.shipMove.startMove)
map:Resume("self")
assert(player.shipMove.startMove)
map:AddFllowShip("dinghy", "friend")
Near(Find("ship").transform.position, friend.transform.position, 1e-4, "the follower")
map:RemoveFllowShip("")
map:CreatPlayerShip("", "navy", At(-1, -0.5), 1, false)
Equal(player.mode.name, "navy")

-- The camera
local function ExpectCameraAt(x, tolerance)
  Scenario.WaitSeconds(0.7)
  Near(camera.position.x, x, tolerance or 0.01, "the camera")
end
ExpectCameraAt(-1)
map:CameraMoveToPos(4, 0, 0.1, function() map:CameraMoveToMonster("guard", 0.1) end)
ExpectCameraAt(-3)
map:CameraMoveToPlayerPos(0.1)
ExpectCameraAt(-1)
map:CameraFollow("guard", 0.1)
ExpectCameraAt(-3, 1.01)
map:CameraFollow(player.sceneObject)
ExpectCameraAt(-1, 1.01)
map:StopCameraFollow()
Scenario.ExpectError("no monster", map.CameraFollow, map, "nobody", 1)

local depth = camera.position.z
map:CameraZoomIn(10)
Scenario.WaitSeconds(0.2)
assert(camera.position.z > depth)
map:CameraZoomOut(10)
Scenario.WaitSeconds(0.2)
map:CameraRecover()
Near(camera.position.z, depth, 0.01, "the camera's depth")

-- From inside every report of a crowd, a script deletes, freezes and creates.
local here = player.transform.position
local function Crowd(prefix)
  for _, template in ipairs { "chest", "castaway", "false_chest", "mine", "keg", "net", "seaweed",
    "courier", "task_point", "shrine", "wreck" } do
    Float(template, prefix .. template, here)
  end
  Monster(prefix .. "monster", here)
  map:AddPath(prefix, Codes.Path.TRADER, { here, At(0, 0), At(0, 1) })
  map:AddOffLinePlayer("o", prefix .. "rival", 1, "navy", HOSTILE, prefix, false)
  map:AddTradePlayerr("t", prefix .. "trader", 1, "trader", { "escort" })
end

local answered = 0
answer = function(_, key, value)
  answered = answered + 1
  map:FreezeAll(answered % 2 == 1, 5)
  map:DelFloat(key)
  map:DelFloat(value)
  map:KillDesigneeMonster(value, true)
  if answered == 1 then Crowd("b_") end
  if answered == 20 then map:KillAll() end
end
Crowd("a_")
Scenario.WaitSeconds(3.5)
assert(answered > 20 and not Living("m") and not Living("b_chest"))

-- And it leaves the sea, with a whirlpool at work and ships sinking.
answer = function(code)
  if code == Report.FIGHT then map:KillAllMonster(true) end
  Navigation.Back()
end
Crowd("c_")
Float("whirlpool", "last", here + At(0.5, 0))
Scenario.WaitForScreen("title")
Scenario.WaitSeconds(3)
assert(not BattleMap.instance and not SceneObject.Find("Torpedo_bomb"))
