-- The port: townsfolk stroll and chatter, and a tap on one leads to a talk. Signs lead to the pub
-- and the factions.

local Navigation = require "shell/navigation"
local View = require "shell/view"

local Port = {
  title = "port.title", hint = "port.hint", bundle = "Port3D", scene = "Port", panel = "PortScreen",
}

local SIGNS = { pub = "icon_mug", navy = "icon_shield", pirates = "icon_skull" }

-- Each strolls along a lane of the square: from x = `left` to `right`, at depth `z`.
local TOWNSFOLK = {
  { name = "sailor", left = 45, right = 50, z = -2.4 },
  { name = "captain", left = 50, right = 55, z = -0.6 },
  { name = "medic", left = 55, right = 60, z = -2 },
  { name = "witch", left = 58, right = 62, z = 1.2 },
  { name = "swordsman", left = 61, right = 65, z = 0 },
  { name = "brute", left = 33, right = 42, z = 5.6 },
}
local WALKING_SPEED = 1.1
local FOOT_HEIGHT = 0.05
local OVER_THE_HEAD = Vector3(0, 2.7, 0)
local CHATTER_SECONDS = 3.5
local CLOSE_UP_SECONDS = 0.5

local function populate(port)
  local names = {}
  for _, person in ipairs(TOWNSFOLK) do
    local from = Vector3(person.left, FOOT_HEIGHT, person.z - 0.4)
    local to = Vector3(person.right, FOOT_HEIGHT, person.z + 0.4)
    port:CreateNpc("Port3D", person.name, WALKING_SPEED, from, to, (from + to) / 2, function(npc)
      if npc then npc.name = person.name end -- None when the shell could not be loaded.
    end)
    table.insert(names, person.name)
  end
  return names
end

--- Lets the speakers have their say in turn. Returns a function that silences or releases them.
local function chatter(screen, port, speakers)
  local turn, isHushed, bubble = 0, false, nil
  local function speakNext()
    turn = turn % #speakers + 1
    if not isHushed then
      local line = Localization.Get("port.says." .. speakers[turn])
      bubble = port:NpcTalk(speakers[turn], line, CHATTER_SECONDS, OVER_THE_HEAD)
    end
    screen:After(CHATTER_SECONDS, speakNext)
  end
  screen:After(0.5, speakNext)

  return function(hush)
    isHushed = hush
    if hush and IsAlive(bubble) then bubble:Destroy() end
  end
end

local function offerTalks(screen, port, hush)
  local chat = screen:Child("Chat")
  local partner, isCameraAway
  local function talkTo(name)
    partner = name
    hush(name ~= nil)
    chat:Show(".", name ~= nil)
    screen:Show("Sail", name == nil)
    View.Of(port.sceneObject):Show("Signs", name == nil)
    screen:SetHint(name == nil and Port.hint or nil)
  end

  screen:OnWorldTap(function(picked)
    if isCameraAway or not picked:GetComponent(PortNpc) then return end
    LuaTools.PlaySound("SE_game_click")
    isCameraAway = true
    talkTo(picked.name)
    port:LookAtNpc(partner)
    chat:SetSprite("Portrait", partner .. "_portrait", "Crew")
    chat:SetText("Name", "port.name." .. partner)
    chat:SetText("Story", "port.story." .. partner)
  end)

  local function part()
    port:LookAtNpcReset(partner)
    talkTo(nil)
    -- A close-up returns to where it began, so none may begin on the way back.
    screen:After(CLOSE_UP_SECONDS, function() isCameraAway = false end)
  end
  chat:OnClick("Leave", part)
  chat:OnClick("Hire", function()
    local hired = partner
    part()
    port:DelNpc(hired)
    LuaTools.PlaySound("coin")
    screen:Toast("port.hired", Localization.Get("port.name." .. hired))
  end)
end

function Port.Open(screen)
  local port = PortSpace.instance
  for place, icon in pairs(SIGNS) do
    local sign = View.Of(port.sceneObject):Child("Signs/" .. place)
    sign:SetSprite("Icon", icon)
    sign:SetText("Label", place .. ".title")
    sign:OnClick(".", function() Navigation.Go(place) end)
  end
  screen:OnClick("Sail", function() Navigation.Go("sea") end)

  local speakers = populate(port)
  table.insert(speakers, "lookout")
  offerTalks(screen, port, chatter(screen, port, speakers))
end

return Port
