-- What the reports have told of each fighter, ship and cannon.

local FightRoster = {
  PLAYER = "player", -- The user id of the player's side in all the sample's fights.
  REPORT_TYPES = "FightOnBattlefield,CannonOnBattlefield,Summon,RoleHurt,RoleHpMp,RoleAttack,"
    .. "RoleCastSkill,RoleSkillDone,RoleDie",
}
FightRoster.__index = FightRoster

local FIGHTER, SHIP = 0, 1 -- Role types.

--- A crew battle reports the ships too, but they take no part in it.
function FightRoster.New(isShipBattle)
  local roleType = isShipBattle and SHIP or FIGHTER
  return setmetatable({ roleType = roleType, roles = {}, byId = {} }, FightRoster)
end

--- A crew member's `uid` is "side_name", and the name that of the model.
local function add(self, report, hpMax, uid)
  local role = {
    id = report.roleId,
    isOwn = report.playerId == FightRoster.PLAYER,
    crew = uid:match("_(%w+)$"),
    hp = hpMax,
    hpMax = hpMax,
    mp = 0,
    mpMax = report.mp,
  }
  table.insert(self.roles, role)
  self.byId[role.id] = role
  return role
end

local function readMp(self, report)
  self.byId[report.roleId].mp = report.mp
end

local function readHpMp(self, report)
  readMp(self, report)
  self.byId[report.roleId].hp = report.hp
end

local arrivals = {
  FightOnBattlefield = function(self, report)
    if report.roleType == self.roleType then add(self, report, report.hp, report.crewUID) end
  end,
  CannonOnBattlefield = function(self, report) add(self, report, 0, report.roleUid) end,
  Summon = function(self, report) add(self, report, report.hp, "").isSummon = true end,
}

local changes = {
  RoleHurt = readHpMp,
  RoleHpMp = readHpMp,
  RoleAttack = readMp,
  RoleCastSkill = readMp,
  RoleSkillDone = readMp,
  RoleDie = function(self, report) self.byId[report.roleId].isDead = true end,
}

function FightRoster:Read(report)
  local arrival, change = arrivals[report.type], changes[report.type]
  if arrival then arrival(self, report) end
  if change and self.byId[report.roleId] then change(self, report) end
end

--- The share of its hp that one side has left. Summons do not decide a fight, so they do not count. Cannons report hp too, which does not count.
function FightRoster:Health(isOwn)
  local left, whole = 0, 0
  for _, role in ipairs(self.roles) do
    if role.isOwn == isOwn and not role.isSummon then
      left = left + (role.isDead and 0 or math.min(math.max(role.hp, 0), role.hpMax))
      whole = whole + role.hpMax
    end
  end
  return whole > 0 and left / whole or 1
end

return FightRoster
