-- The opening shot: the two ships close in, seen by a camera of its own.

local FightOpening = {}

local BUNDLE = "FightScreen"
local SECONDS = 3

--- `ships` names the `own` and the `enemy` template; without it they are two small ships.
function FightOpening.Play(screen, ships, whenOver)
  ships = ships or { own = "OwnShip", enemy = "PirateShip" }
  local fightCamera = SceneObject.Find("Camera"):GetComponent(Camera)
  local opening = LoadTools.LoadGameObject(BUNDLE, "Opening")
  local shot = opening:GetComponent(Fight3DOpen)
  shot:InitFarShip(BUNDLE, ships.enemy, 0, { 0, 0, 0 }, "", "fromRight")
  shot:InitNearShip(BUNDLE, ships.own, 0, { 0, 0, 0 }, "", "fromLeft")
  fightCamera.enabled = false
  screen:SetHint("fight.opening")

  screen:After(SECONDS, function()
    opening:Destroy()
    fightCamera.enabled = true
    whenOver()
  end)
end

return FightOpening
