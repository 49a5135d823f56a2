-- Plays the crew battle by its buttons, from the opening shot to the result.

local Navigation = require "shell/navigation"

local function waitForFight(screen)
  Scenario.WaitUntil("the fight", function() return screen.fight and screen.fight.isFight end)
  return screen.fight
end

--- Each bar belongs to the fighter that it follows, and fighters are made in the roster's order.
local function expectBarsToAgree(screen)
  local bars = SceneObject.Find("Overlays"):GetComponentsInChildren(FightSCRoleUIInfo, true)
  local fighters = SceneObject.Find("Roles"):GetComponentsInChildren(FightSCRoleFighter, true)
  Scenario.ExpectEqual(#bars, #screen.roster.roles, "bars")

  local checked = 0
  for index, role in ipairs(screen.roster.roles) do
    for _, bar in ipairs(bars) do
      local distance = (bar.transform.position - fighters[index].transform.position).length
      if distance < 0.01 and bar.sceneObject.active and not role.isDead then
        local function fill(name)
          return bar.transform:Find("Frame/" .. name).sceneObject:GetComponent(Image).fillAmount
        end
        Scenario.ExpectNear(fill("Hp"), role.hp / role.hpMax, 1e-4, "hp of " .. role.id)
        checked = checked + 1
      end
    end
  end

  local shown = SceneObject.Find("Overlays"):GetComponentsInChildren(FightSCRoleUIInfo)
  assert(checked > 0 and checked == #shown, "a bar is showing that no living fighter has")
end

-- The opening shot hurries while a finger is down.
local screen = Scenario.OpenScreen("crew_fight")
Scenario.WaitSeconds(1.8)
Scenario.Screenshot("crew_fight_opening")
Scenario.Press({ 600, 300 })
Scenario.ExpectEqual(Time.scale, 5, "time scale under a finger")
Scenario.Release()

local fight = waitForFight(screen)
Scenario.Screenshot("crew_fight_start")

-- A skill waits for its button, and then gets its close-up.
Scenario.WaitForObject("Skill_brute/Ready")
Scenario.Screenshot("crew_fight_melee")
assert(Scenario.DrawCalls() <= 150, "too many draw calls")
Scenario.Tap("Skill_brute")
Scenario.WaitForObject("CloseUp", 3)
Scenario.WaitSeconds(0.6)
Scenario.Screenshot("crew_fight_skill")

Scenario.Tap("Pause")
local pausedAt = fight:GetTime()
Scenario.WaitSeconds(0.5)
Scenario.ExpectEqual(fight:GetTime(), pausedAt, "clock during the pause")
Scenario.Screenshot("crew_fight_paused")
Scenario.Tap("Resume")

Scenario.Tap("Auto")
Scenario.Tap("Speed")
local before = fight:GetTime()
Scenario.WaitSeconds(1)
Scenario.ExpectNear(fight:GetTime() - before, 2, 0.1, "fight time in a second at double speed")
Scenario.Screenshot("crew_fight_auto")
Scenario.WaitUntil("a critical hit", function()
  for _, label in ipairs(SceneObject.Find("Overlays"):GetComponentsInChildren(Text)) do
    if label.text:find("#") then return true end
  end
end)
Scenario.WaitSeconds(0.3)
Scenario.Screenshot("crew_fight_critical")

Scenario.WaitUntil("the game over", function() return screen.result end, 60)
Scenario.WaitForObject("Again")
expectBarsToAgree(screen)
Scenario.Screenshot("crew_fight_result")

-- Leaving while models load, and while paused at double speed with effects in flight.
Scenario.Tap("Again")
Scenario.WaitUntil("the next fight", function()
  local _, next = Navigation.Current()
  return next ~= screen and next and next.fight
end)
Scenario.GoBack()

screen = Scenario.OpenScreen("crew_fight")
waitForFight(screen)
Scenario.Tap("Speed")
Scenario.WaitForObject("Bullet")
Scenario.Tap("Pause")
Scenario.Tap("Leave")
Scenario.WaitForScreen("title")
Scenario.ExpectEqual(Time.scale, 1, "time scale after leaving")
Scenario.ExpectEqual(SceneObject.Find("Pools").transform.childCount, 0, "pooled objects")
