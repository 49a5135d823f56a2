-- The chunk that the client runs once its bundles are ready. It defines the four tables through
-- which the client calls the scripts, and `main`.

local Events = require "shell/events"
local Navigation = require "shell/navigation"

local function raiser(event)
  return function(...) Events.Raise(event, ...) end
end

local function start(screen)
  if screen and screen.Start then screen:Start() end
end

Net = {
  ReceiveSocket = raiser("ReceiveSocket"),
  SocketStateChanged = raiser("SocketStateChanged"),
  SocketError = raiser("SocketError"),
  ReceivePvpSocket = raiser("ReceivePvpSocket"),
  Error = raiser("NetError"),
}
UI = { StartUI = start, UIHide = raiser("UIHide") }
Event = { Call = Events.Raise }
Space3D = { StartSpace = start }

function main()
  LuaTools.InitLang(Localization.language)
  Navigation.Start("title")
end
