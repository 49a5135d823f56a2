-- The opening shot: the two ships close in, seen by a camera of its own.

local FightOpening = {}

local BUNDLE = "FightScreen"
local SECONDS = 3

function FightOpening.Play(screen, whenOver)
  local fightCamera = SceneObject.Find("Camera"):GetComponent(Camera)
  local opening = LoadTools.LoadGameObject(BUNDLE, "Opening")
  local shot = opening:GetComponent(Fight3DOpen)
  shot:InitFarShip(BUNDLE, "PirateShip", 0, { 0, 0, 0 }, "", "fromRight")
  shot:InitNearShip(BUNDLE, "OwnShip", 0, { 0, 0, 0 }, "", "fromLeft")
  fightCamera.enabled = false
  screen:SetHint("fight.opening")

  screen:After(SECONDS, function()
    opening:Destroy()
    fightCamera.enabled = true
    whenOver()
  end)
end

return FightOpening
