-- Plays the ship battle to its end as a good captain would: by answering every alert.

local ON_THE_MARK, WIDE_OF_IT = 4, 12 -- Degrees; the test allows 7.
local MAX_FIGHTS = 8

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
  sinking = function() return SceneObject.Find("Ship_Burn") end,
}

local function lookAround()
  for name, isSeen in pairs(sights) do
    if isSeen() then
      sights[name] = nil
      Scenario.Screenshot("ship_fight_" .. name)
      assert(Scenario.DrawCalls() <= 150, "too many draw calls")
    end
  end
end

local function answerAlerts()
  for _, path in ipairs({ "UIFightShipEvent/Sign/Call/Ring", "Skill_captain/Ready" }) do
    if SceneObject.Find(path) then Scenario.Tap(path) end
  end
  -- Until somebody has been seen mending, a broken gun is left to the crew.
  for _, alert in ipairs(SceneObject.Find("Overlays"):GetComponentsInChildren(UIFightDanger)) do
    local sign = alert.transform:Find("Sign/Call/Ring/Icon").sceneObject:GetComponent(Image).sprite
    if not (sights.mending and sign.name:lower():find("artilleryfault")) then
      return passTest(alert.sceneObject)
    end
  end
end

local function expectBarsToAgree()
  local function bar(side) return screen.hud.view:Find(side .. "/Fill", Image).fillAmount end
  Scenario.ExpectNear(bar("Own"), math.max(screen.result.playerShipHp, 0), 1e-4, "the own bar")
  Scenario.ExpectEqual(bar("Enemy") == 0, screen.result.playerId == "player", "the enemy is sunk")
end

-- Fires and leaks come by chance, so it may take another fight to see them.
for _ = 1, MAX_FIGHTS do
  while not screen.result do
    lookAround()
    answerAlerts()
    Scenario.WaitSeconds(0.2)
  end
  expectBarsToAgree()
  Scenario.WaitSeconds(2)
  lookAround()

  Scenario.Tap("Again")
  Scenario.WaitUntil("the old fight to go", function() return screen.isClosed end)
  screen = Scenario.WaitForScreen("ship_fight")
  if not next(sights) then break end
end
assert(not next(sights), "never seen: " .. tostring(next(sights)))

-- Leaving with a finger on an alert and sailors on deck.
Scenario.Tap("Speed")
Scenario.Press("UIFightDanger/Sign/Call/Ring")
Scenario.Press("Back", 1)
Scenario.Release(1)
Scenario.WaitForScreen("title")
Scenario.Release()
Scenario.ExpectEqual(Time.scale, 1, "time scale after leaving")

local record = FightAttributionSailor()
record.skin, record.skills = "ABCD", { "bail" }
Scenario.ExpectEqual(record.skin .. record.skills[1], "ABCDbail", "a script's sailor record")
