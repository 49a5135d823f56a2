-- What a screen's module is handed: a View of its panel, the shared header, hint and toast, and
-- subscriptions and timers that end when the player leaves.

local Events = require "shell/events"
local View = require "shell/view"

local Screen = setmetatable({}, View)
Screen.__index = Screen

local TOAST_SECONDS = 2
local HIDDEN_SECONDS = 3
local FADE_SECONDS = 0.2

--- Builds the screen that `module` describes under the view `parent`, but does not open it.
function Screen.Create(module, parent)
  local frame = parent:Add("Shell", "Screen")
  local panel = module.panel and frame:Add(module.bundle, module.panel, "Safe/Content")
    or frame:Child("Safe/Content")
  local self = setmetatable({ object = panel.object, frame = frame, cleanUps = {} }, Screen)
  self.header = frame:Child("Safe/Header")

  frame:Show("Backdrop", module.backdrop ~= nil)
  if module.backdrop then frame:SetSprite("Backdrop", module.backdrop) end
  self.header:Show(".", module.title ~= nil)
  if module.title then self.header:SetText("Title/Label", module.title) end
  self:SetHint(module.hint)

  local update = module.Update and self:WhileOpen(function() module.Update(self) end)
  frame:Find("Safe", LuaUIComponent):SetData({ Update = update })

  self:On("UIHide", function()
    frame:Find(".", CanvasGroup).alpha = 0
    frame:Fade(".", 1, FADE_SECONDS):Delayed(HIDDEN_SECONDS)
  end)
  return self
end

--- A line at the bottom that tells the player what to do; nil hides it.
function Screen:SetHint(key, ...)
  self.frame:Show("Safe/Hint", key ~= nil)
  if key then self.frame:SetText("Safe/Hint/Label", key, ...) end
end

--- A notice under the header, which fades by itself.
function Screen:Toast(key, ...)
  self.frame:SetText("Safe/Toast/Label", key, ...)
  self.frame:Find("Safe/Toast", CanvasGroup).alpha = 1
  self.frame:Fade("Safe/Toast", 0, FADE_SECONDS):Delayed(TOAST_SECONDS)
end

--- Wraps a callback so that it does nothing once the screen has closed.
function Screen:WhileOpen(action)
  return function(...)
    if not self.isClosed then return action(...) end
  end
end

--- `event` is a script event's type, or a network event of main.lua.
function Screen:On(event, listener)
  self:OnClose(Events.On(event, listener))
end

--- Hands `listener` the object of each collider that is tapped in the scene.
function Screen:OnWorldTap(listener)
  local id = Gestures.instance.onTap:AddListener(function(tap)
    if tap.picked then listener(tap.picked) end
  end)
  self:OnClose(function() Gestures.instance.onTap:RemoveListener(id) end)
end

--- In seconds of engine time.
function Screen:After(seconds, action)
  LuaTools.DelayCall(seconds, self:WhileOpen(action))
end

--- These run in reverse order, while the screen's objects and scene still exist.
function Screen:OnClose(action)
  table.insert(self.cleanUps, 1, action)
end

function Screen:Close()
  for _, cleanUp in ipairs(self.cleanUps) do
    -- A failure must not trap the player here, so it is raised later.
    local succeeded, problem = xpcall(cleanUp, debug.traceback)
    if not succeeded then LuaTools.DelayCall(0, function() error(problem, 0) end) end
  end
  self.isClosed = true
  self.frame:Show(".", false)
end

return Screen
