-- Two clients in the stand-in's room, over real sockets: this one, and a rival played by hand.

Scenario.SetBuildInfo("serverIP", Servers.serverIP)

local function Ship(id)
  return Scenario.WaitForOutside("the ship " .. id, function()
    return SceneObject.Find("Monsters/" .. id)
  end)
end

local function RivalHears(text)
  Scenario.WaitForOutside(text, function() return Servers.HeardInRoom():find(text, 1, true) end)
end

local function WaitForShipAt(ship, x, y)
  Scenario.WaitForOutside(ship.name .. " to arrive", function()
    return Vector3.Distance(ship.transform.position, Vector3(x, y, 0)) < 0.5
  end)
end

Scenario.OpenScreen("room")
local own = Ship("p1")
Servers.TellRoom("1|rival|0|0")
local rival = Ship("rival")
RivalHears("23|p1|1|-2|0$")
Scenario.WaitSeconds(1.1)

-- The rival goes where its messages say, and nonsense does no harm.
for _, message in ipairs { "32|rival", "32|rival|x|1", "32|rival|NaN|1e39", "37|rival|", "32|rival|2|-1" } do
  Servers.TellRoom(message)
end
WaitForShipAt(rival, 2, -1)
Scenario.ExpectNear(own.transform.position, Vector3(-2, 0, 0), 0.001, "the own ship")

-- The own ship sails to the chest by way of the server, and the rival sees it.
Scenario.Drag(own, Vector3(-1.6, -1.4, 0), Vector3(0, -2, 0))
Scenario.Screenshot("room_route")
RivalHears("32|p1|")
RivalHears("38|p1|1$")
Scenario.WaitForObject("p1/Compass")
WaitForShipAt(own, 0, -2)
Scenario.WaitSeconds(0.8)
Scenario.Screenshot("room_laden")

Scenario.Drag(own, Vector3(-2.5, -1, 0), Vector3(-3, 0.6, 0))
RivalHears("29|1$")
Scenario.WaitForOutside("the cargo to go", function() return not SceneObject.Find("p1/Compass") end)

Servers.TellRoom("33|rival|1")
Scenario.WaitForOutside("the rival to hide", function() return rival.layer == 1 end)
Servers.LeaveRoom()
Scenario.WaitForOutside("the rival to leave", function() return rival.transform.position.z == 3000 end)

Scenario.GoBack()
