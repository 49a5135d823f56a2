-- Plays the ship battle to its end as a good captain would: by answering every alert.

local ON_THE_MARK, WIDE_OF_IT = 4, 12 -- Degrees; the test allows 7.

local function angleOf(alert, part)
  return (alert.transform:Find("Sign/Dial/" .. part).localEulerAngles.z + 180) % 360 - 180
end

--- Holds a gun's alert until the needle is as far from the mark as `isTime` likes.
local function holdUntil(alert, isTime)
  Scenario.Press(alert.transform:Find("Sign/Call/Ring"))
  Scenario.WaitUntil("the needle", function()
    return not IsAlive(alert) or isTime(math.abs(angleOf(alert, "Needle") - angleOf(alert, "Mark")))
  end)
end

local function passTest(alert)
  holdUntil(alert, function(miss) return miss < ON_THE_MARK end)
  Scenario.Release()
  Scenario.WaitFrames(2)
  assert(not IsAlive(alert), "the alert outlived its timing test")
end

local function sailorAt(animation)
  for _, figure in ipairs(SceneObject.Find("Deck"):GetComponentsInChildren(SkeletonAnimation)) do
    if figure.sceneObject.name == "NPC_30011" and figure:CurrentAnimation(0) == animation then
      return figure
    end
  end
end

local screen = Scenario.OpenScreen("ship_fight")
Scenario.WaitSeconds(1.8)
Scenario.Screenshot("ship_fight_opening")
Scenario.WaitUntil("the fight", function() return screen.fight and screen.fight.isFight end)
Scenario.WaitForObject("CannonBall")
Scenario.WaitSeconds(0.3)
Scenario.Screenshot("ship_fight_broadside")

-- A badly timed release changes nothing, and the player may try again.
local first = Scenario.WaitForObject("UIFightDanger")
holdUntil(first, function(miss) return miss > WIDE_OF_IT end)
Scenario.Screenshot("ship_fight_timing")
Scenario.Release()
Scenario.WaitSeconds(0.2)
assert(IsAlive(first), "a miss cleared the fault")
passTest(first)

-- Each of these must be seen at some time.
local sights = {
  fire = function() return SceneObject.Find("DeckBroken01") end,
  leak = function() return SceneObject.Find("ShipLeak") end,
  bailing = function() return sailorAt("bail") end,
  mending = function() return sailorAt("repairCannonIng") end,
  skill = function() return SceneObject.Find("Deck/Station1/Fireskill_xuli") end,
}

while not screen.result do
  for name, isSeen in pairs(sights) do
    if isSeen() then
      sights[name] = nil
      Scenario.Screenshot("ship_fight_" .. name)
      assert(Scenario.DrawCalls() <= 150, "too many draw calls")
    end
  end

  local call = SceneObject.Find("UIFightShipEvent/Sign/Call/Ring")
    or SceneObject.Find("Skill_captain/Ready")
  local fault = SceneObject.Find("UIFightDanger")
  if call then Scenario.Tap(call) end
  if fault then passTest(fault) end
  Scenario.WaitSeconds(0.2)
end
assert(not next(sights), "never seen: " .. tostring(next(sights)))

Scenario.ExpectEqual(screen.result.playerId, "player", "the winner")
local function bar(side) return screen.hud.view:Find(side .. "/Fill", Image).fillAmount end
Scenario.ExpectNear(bar("Own"), screen.result.playerShipHp, 1e-4, "the player's bar")
Scenario.ExpectEqual(bar("Enemy"), 0, "the enemy's bar")
Scenario.WaitSeconds(1.3)
assert(SceneObject.Find("Ship_Burn"), "the loser does not burn")
Scenario.Screenshot("ship_fight_sinking")
Scenario.Tap("Again")

-- Leaving with a finger on an alert and sailors on deck.
Scenario.WaitUntil("the old fight to go", function() return screen.isClosed end)
Scenario.WaitForObject("Pause")
Scenario.Tap("Speed")
Scenario.Press("UIFightDanger/Sign/Call/Ring")
Scenario.PressKey(Key.Escape)
Scenario.WaitForScreen("title")
Scenario.Release()
Scenario.ExpectEqual(Time.scale, 1, "time scale after leaving")

local record = FightAttributionSailor()
record.skin, record.skills = "ABCD", { "bail" }
Scenario.ExpectEqual(record.skin .. record.skills[1], "ABCDbail", "a script's sailor record")
