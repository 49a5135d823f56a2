-- runs without the game
-- starts before the game
-- The sample's skeletons are drawn in the world and on the canvas, mirrored too, and scripts can
-- drive them, their animators, tweens and sounds.

local SKY = "#6cbcec"

Scenario.LoadBundle("common")
local crew, creatures = Scenario.LoadBundle("crew"), Scenario.LoadBundle("creatures")
local sounds = Scenario.LoadBundle("sound")

local camera = SceneObject("Eye"):AddComponent(Camera)
camera.transform.position = { 0, 0, -10 }
camera.orthographic, camera.orthographicSize = true, 3.6 -- 100 pixels a unit, as on the canvas.
camera.background, camera.depth = SKY, 100
local canvas = SceneObject.CreateRect("Figures")
canvas:AddComponent(Canvas).sortingOrder = 1000

local function inWorld(from, name, x, y)
  local figure = SceneObject(name):AddComponent(SkeletonAnimation)
  figure.skeletonData = from:LoadAsset(name .. "_SkeletonData.asset", SkeletonData)
  figure.transform.position = { x, y, 0 }
  return figure
end

local function onCanvas(name, x, y)
  local figure = SceneObject.CreateRect(name, canvas.transform):AddComponent(SkeletonGraphic)
  figure.skeletonData = crew:LoadAsset(name .. "_SkeletonData.asset", SkeletonData)
  figure.transform.anchoredPosition = { x, y }
  return figure
end

local captains = { inWorld(crew, "captain", -5, 1), inWorld(crew, "captain", -3, 1),
  onCanvas("captain", -100, 100), onCanvas("captain", 100, 100) }
for index, captain in ipairs(captains) do
  captain.transform.localScale = { index % 2 == 0 and -1 or 1, 1, 1 }
  captain:SetAnimation(0, "walk", true)
end
inWorld(creatures, "shark", 3.5, -2):SetAnimation(0, "walk", true)

local witch = onCanvas("witch", 400, 100)
local completed
witch.completed:AddListener(function(animation) completed = animation.name end)
witch:SetAnimation(0, "castSkill", false)

local brute = inWorld(crew, "brute", -5, -2.5)
local animator = brute.sceneObject:AddComponent(Animator)
animator.controller = crew:LoadAsset("crew_Controller.controller", AnimatorController)
animator:SetBool("move", true)
Tweens.MoveAxis(brute.transform, TweenAxis.X, -2, 1):Eased(Ease.Linear):OnComplete(function()
  animator:SetBool("move", false)
  sounds:LoadAsset("win", AudioClip):PlayOnce()
end)

Scenario.WaitSeconds(0.3)
Scenario.Screenshot("skeletons")
Scenario.ExpectEqual(brute:CurrentAnimation(0), "run", "the brute")

-- All four captains show the same face, two of them the other way round.
local FACE_X, FACE_Y = 12, 555
local face = Scenario.Pixel(140 + FACE_X, FACE_Y)
assert(face ~= Color.Parse(SKY), "no captain was drawn")
for _, x in ipairs({ 339 - FACE_X, 540 + FACE_X, 739 - FACE_X }) do
  Scenario.ExpectPixel(x, FACE_Y, face)
end

Scenario.WaitUntil("the brute to arrive", function() return animator:CurrentState() == "idle" end, 2)
Scenario.ExpectNear(brute.transform.position.x, -2, 1e-4, "the brute's place")
Scenario.ExpectEqual(AudioListener.PlayingClips()[1], "win", "the sound")
Scenario.WaitUntil("the witch's spell", function() return completed == "castSkill" end, 2)
