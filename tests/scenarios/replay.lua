-- Watches the recorded fight to its end, opened as another screen would open a fight.

local Navigation = require "shell/navigation"

Scenario.OpenScreen("replay")
Scenario.GoBack() -- In the middle of the opening shot.
Scenario.ExpectEqual(SceneObject.Find("Opening"), nil, "the opening shot after leaving")

local outcome
Navigation.Go("replay", function(hasWon, report) outcome = { hasWon = hasWon, report = report } end)
local screen = Scenario.WaitForScreen("replay")
Scenario.WaitUntil("the fight", function() return screen.fight and screen.fight.isFight end)
Scenario.ExpectEqual(SceneObject.Find("Pause"), nil, "a pause button in a replay")
Scenario.ExpectError('no recording "lost"', function() screen.fight:InitFight(9, 0, "lost") end)

Scenario.WaitForObject("Lightning")
Scenario.WaitSeconds(0.36)
Scenario.Screenshot("replay_storm")
Scenario.Tap("Speed")
Scenario.WaitUntil("the game over", function() return outcome end)

-- The end is the recorded one, and the winners' bars show what its report says of them.
local recording = LoadTools.LoadTxt("Guide", "fightReport")
assert(recording:find(outcome.report.crewHps, 1, true), "another end than the recorded one")
assert(outcome.hasWon, "the tutorial fight was lost")
Scenario.WaitSeconds(1)
Scenario.Screenshot("replay_won")

local fills = {}
for _, bar in ipairs(SceneObject.Find("Overlays"):GetComponentsInChildren(FightSCRoleUIInfo)) do
  table.insert(fills, bar.transform:Find("Frame/Hp").sceneObject:GetComponent(Image).fillAmount)
end
local wounded = {}
for share in outcome.report.crewHps:gmatch("[^,]+,([^,]+),[^,]+") do
  if tonumber(share) > 0 and tonumber(share) < 1 then table.insert(wounded, tonumber(share)) end
end
table.sort(fills)
table.sort(wounded)
Scenario.ExpectEqual(#fills, #wounded, "bars showing")
for index, share in ipairs(wounded) do
  Scenario.ExpectNear(fills[index], share, 0.01, "hp bar")
end

Scenario.WaitForObject("Continue")
Scenario.ExpectEqual(SceneObject.Find("Again"), nil, "a second go at another screen's fight")
Scenario.Tap("Continue")
Scenario.WaitForScreen("title")
