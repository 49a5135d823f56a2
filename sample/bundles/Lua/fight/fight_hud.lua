-- The interface over a fight: both sides' health, the clock, a skill button for each of the player's
-- crew, and pause, speed and auto.

local FightHud = {}
FightHud.__index = FightHud

local BUNDLE = "FightScreen"
local TIME_LIMIT = 90
local FAST = 2
local CHARGING_COLOR, READY_COLOR = Color.Parse("#6cbcec"), Color.Parse("#f2c14e")
local FALLEN_ALPHA = 0.35
local SKILL_ICONS = {
  captain = "skill_rally",
  brute = "skill_guard",
  swordsman = "skill_slash",
  gunner = "skill_bomb",
  medic = "skill_heal",
}

local function addSwitch(self, name)
  self.view:OnClick(name, function()
    self.switches[name] = not self.switches[name]
    self.view:Show(name .. "/On", self.switches[name])
    self.fight:SetAutoFight(self.switches.Speed and FAST or 1, self.switches.Auto)
  end)
end

--- A recording takes no commands and does not pause, so only a live fight has all the controls.
function FightHud.Create(screen, isLive, onPause)
  local self = setmetatable({
    view = screen:Add(BUNDLE, "Hud"),
    fight = screen.fight,
    roster = screen.roster,
    isLive = isLive,
    switches = { Speed = false, Auto = false },
    buttons = {},
  }, FightHud)

  addSwitch(self, "Speed")
  addSwitch(self, "Auto")
  self.view:OnClick("Pause", onPause)
  self.view:Show("Pause", isLive)
  self.view:Show("Auto", isLive)
  self.fight:SetAutoFight(1, false)
  self:ShowTime(0)
  return self
end

local function addButton(self, role)
  local button = self.view:Add(BUNDLE, "SkillButton", "Skills")
  button.object.name = "Skill_" .. role.crew
  button:SetSprite("Portrait", role.crew .. "_portrait", "Crew")
  button:SetSprite("Ready", SKILL_ICONS[role.crew] or "skill_shot", "FightArt")
  button:OnClick(".", function()
    if button:Find("Ready").activeInScene then self.fight:UseSkill(role.id) end
  end)
  self.buttons[role] = button
  return button
end

local function refreshButton(button, role)
  local isReady = role.mp >= role.mpMax and not role.isDead
  local gauge = button:Find("Gauge", Image)
  gauge.fillAmount = role.isDead and 0 or role.mp / role.mpMax
  gauge.color = isReady and READY_COLOR or CHARGING_COLOR
  button:Show("Ready", isReady)
  button:Find(".", CanvasGroup).alpha = role.isDead and FALLEN_ALPHA or 1
end

--- Shows what the roster knows now.
function FightHud:Refresh()
  self.view:Find("Own/Fill", Image).fillAmount = self.roster:Health(true)
  self.view:Find("Enemy/Fill", Image).fillAmount = self.roster:Health(false)
  for _, role in ipairs(self.roster.roles) do
    if self.isLive and role.isOwn and role.crew then
      refreshButton(self.buttons[role] or addButton(self, role), role)
    end
  end
end

function FightHud:ShowTime(fightTime)
  local left = math.max(0, math.ceil(TIME_LIMIT - fightTime))
  self.view:SetText("Clock/Label", ("%d:%02d"):format(left // 60, left % 60))
end

function FightHud:HideControls()
  for _, name in ipairs({ "Skills", "Pause", "Auto", "Speed" }) do
    self.view:Show(name, false)
  end
end

return FightHud
