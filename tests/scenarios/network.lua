-- Every route from Lua to the stand-in servers and back.

local TIMEOUT_MS = 20000

Scenario.SetBuildInfo("serverIP", Servers.serverIP)

-- What the host passes to each function of Net, oldest first.
local heard = {}
for _, name in ipairs { "ReceiveSocket", "SocketStateChanged", "SocketError", "ReceivePvpSocket", "Error" } do
  heard[name] = {}
  Net[name] = function(...) table.insert(heard[name], table.pack(...)) end
end

local function Next(name)
  return table.unpack(Scenario.WaitForOutside("Net." .. name, function()
    return table.remove(heard[name], 1)
  end))
end

local function Expect(name, ...)
  for _, expected in ipairs { ... } do
    Scenario.ExpectEqual(Next(name), expected, name)
  end
end

--- Makes a request with a callback, and returns what that gets.
local function Answer(request)
  local answer
  request(function(...) answer = table.pack(...) end)
  assert(not answer, "the answer came inside the request")
  return table.unpack(Scenario.WaitForOutside("an answer", function() return answer end))
end

local function Call(path, data)
  return Answer(function(callback) LuaTools.HttpServer(path, data, TIMEOUT_MS, callback) end)
end

-- Server calls.
Scenario.ExpectEqual(Call("echo", "a b&c=海"), "a b&c=海")
Scenario.ExpectEqual(Call("echo", ""), "")

Scenario.AllowError("HTTPResponse error")
LuaTools.HttpServer("nowhere", "lost & found", TIMEOUT_MS, function() error("called after a 404") end)
local code, _, data = Next("Error")
Scenario.ExpectEqual(code .. " " .. data, "-1 lost & found")
Scenario.ExpectError("not an http", LuaTools.Http, "ftp://localhost", "", TIMEOUT_MS)

-- Queued form posts.
local form, screen = "https://" .. GameConfig.ServerIP .. "/form", {}
local text = Answer(function(callback) LuaTools.Http2(form, { name = "Anne Bonny", 7 }, callback) end)
Scenario.ExpectEqual(text, "1=7\nname=Anne Bonny\n")
local self, empty = Answer(function(callback) LuaTools.Http2(form, {}, callback, screen) end)
assert(self == screen and empty == "")

-- The game server.
local host, gamePort, roomPort = Call("servers", ""):match("(.*)|(.*)|(.*)")
gamePort, roomPort = tonumber(gamePort), tonumber(roomPort)

LuaTools.SendMessage("dropped: there is no connection yet")
LuaTools.SocketConnet(host, gamePort)
Expect("SocketStateChanged", 2, 1)
local long = ("海"):rep(3000)
for _, message in ipairs { "ahoy", "", long } do LuaTools.SendMessage(message) end
Expect("ReceiveSocket", "ahoy", "", long)

LuaTools.SocketConnet(host, -1)
Expect("SocketStateChanged", 0, 2, 0)
Expect("SocketError", "-1 is not a port")

-- The room. Fight messages, from code 100 on, do not reach Lua.
LuaTools.PvpConnectSocket(host, roomPort)
Expect("ReceivePvpSocket", "socket_state|2", "socket_state|1")
for _, message in ipairs { "15|", "1|p1|0|0", "105|p1", "32|p1|0.5|1" } do
  LuaTools.PvpSendMessage(message)
end
Expect("ReceivePvpSocket", "15|p1|1|-2|0", "32|p1|0.5|1")
LuaTools.PvpCloseSocket()
Expect("ReceivePvpSocket", "socket_state|0")

-- An exception is reported to the game server.
Scenario.AllowError("man overboard")
LuaTools.HttpServer("echo", "", TIMEOUT_MS, function() error("man overboard") end)
Scenario.ExpectLog("stand-in: exception report: |")

-- Quitting with a connect and a request under way is clean.
LuaTools.SocketConnet(host, gamePort)
LuaTools.HttpServer("echo", "", TIMEOUT_MS, function() error("called after quitting") end)
