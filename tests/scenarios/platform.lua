-- runs without the game
-- starts before the game
-- One scene with something of each kind that the platform draws, built from Lua, then played with
-- and checked in the picture.

local common, models = Scenario.LoadBundle("common"), Scenario.LoadBundle("models")
local seaArt, crew = Scenario.LoadBundle("seaart"), Scenario.LoadBundle("crew")

local SKY = "#6cbcec"

local function add(name, class, fields, parent)
  local component = SceneObject(name, parent):AddComponent(class)
  for field, value in pairs(fields) do
    component[field] = value
  end
  return component
end

local function spawn(bundle, name, parent)
  return bundle:LoadAsset(name, ObjectTemplate).root:Instantiate(parent and parent.transform)
end

--- The colours of a square of the screen around a place.
local function sample(place, reach)
  local middle, picture, colors = Scenario.ScreenPoint(place), Scenario.Picture(), {}
  for x = -reach, reach, 2 do
    for y = -reach, reach, 2 do
      colors[#colors + 1] = picture:GetPixel(middle.x + x, middle.y + y)
    end
  end
  return colors
end

--- How many of the samples around a place `action` changes for the eye.
local function changedBy(place, reach, action)
  local before = sample(place, reach)
  action()
  Scenario.WaitFrames()
  local count = 0
  for index, color in ipairs(sample(place, reach)) do
    local old = before[index]
    local change = Vector3(color.r - old.r, color.g - old.g, color.b - old.b)
    if change.length > 0.1 then count = count + 1 end
  end
  return count
end

local function expectChange(what, place, reach, action)
  assert(changedBy(place, reach, action) >= 10, what .. " does not show in the picture")
end

-- The world.

local camera = add("Camera", Camera, { fieldOfView = 35, background = SKY })
camera.sceneObject.tag = "MainCamera"
camera.transform.position = { 5, 6.5, -20 }
camera.transform.eulerAngles = { 10, 0, 0 }
local sun = add("Sun", Light, {})
sun.transform.eulerAngles = { 45, -30, 0 }

local water = Material("Water")
water.mainTexture = seaArt:LoadAsset("water", Texture)
local sea = add("Sea", MeshRenderer, { mesh = Mesh.Find("Plane"), materials = { water } })
sea.transform.localScale = { 160, 1, 80 }

local ship = add("Ship", MeshRenderer, {
  mesh = models:LoadAsset("ship", Mesh),
  materials = { models:LoadAsset("palette", Material) },
})
ship.transform.position = { 0, 0, 2 }
ship.transform.eulerAngles = { 0, 120, 0 }

local gull = add("Gull", SpriteRenderer, { sprite = seaArt:LoadAsset("gull", Sprite) })
gull.transform.position = { -4, 8, 0 }
local chest = add("Chest", SpriteRenderer, { sprite = common:LoadAsset("icon_chest", Sprite) })
chest.transform.position = { 2.6, 0.5, -5 }

local sparkle = add("Sparkle", ParticleSystem, {
  sprite = common:LoadAsset("star", Sprite),
  cone = 25,
  speed = { 1.2, 2 },
  size = { 0.2, 0.4 },
  spin = { -180, 180 },
  colors = { "#ffffff", "#ffffff", "#ffffff00" },
})
sparkle.transform.position = { 2.6, 0.8, -4.9 }

local raft = add("Raft", MeshRenderer, { mesh = models:LoadAsset("crate", Mesh) })
raft.materials = ship.materials
raft.transform.position = { 1.8, -0.85, -5 }
raft.transform.localScale = { 3.4, 1, 2 }
local captain = spawn(crew, "captain"):GetComponent(SkeletonAnimation)
captain.transform.position = { 1.2, 0.2, -5 }
captain.transform.localScale = { 1.5, 1.5, 1 }

local nameTag = spawn(common, "Label"):GetComponent(Text)
nameTag.sceneObject:AddComponent(Canvas).mode = CanvasMode.World
nameTag.sceneObject:AddComponent(Outline).color = "#3b2a24"
nameTag.transform.position = { 1.9, 0.2, -7.2 }
nameTag.transform.localScale = { 0.013, 0.013, 1 }
nameTag.color = "#fff8e7"

-- The canvas.

local canvas = SceneObject.CreateRect("Canvas")
canvas:AddComponent(Canvas)
canvas:AddComponent(CanvasScaler)
local panel = spawn(common, "Panel", canvas)
panel.transform.anchoredPosition = { 310, -12 }
panel.transform.sizeDelta = { 460, 570 }

local function place(template, x, y, words)
  local object = spawn(common, template, panel)
  object.transform.anchoredPosition = { x, y }
  if words then object:GetComponentInChildren(Text).text = words end
  return object
end

place("Title", 0, 270, "Ship's log 航海日志")
local status = place("Label", 0, 208, "<b>Bold</b> hands and <color=#bf4632>fair</color> <i>winds</i>")
status.transform.sizeDelta = { 380, 36 }
local list = place("ScrollView", 0, 92):GetComponent(ScrollView)
list.transform.sizeDelta = { 380, 180 }
for day = 1, 20 do
  local row = spawn(common, "Label", list.content):GetComponent(Text)
  row.text = ("Day %d: sailed %d leagues"):format(day, 30 + day * 7 % 23)
  row.alignment = Alignment.MiddleLeft
end
local slider = place("Slider", -30, -40):GetComponent(Slider)
slider.transform.sizeDelta = { 320, 24 }
local dial = SceneObject.CreateRect("Dial", panel.transform):AddComponent(Image)
dial.transform.anchoredPosition = { 168, -40 }
dial.transform.sizeDelta = { 48, 48 }
dial.sprite = common:LoadAsset("icon_compass", Sprite)
dial.imageType, dial.fillMethod = ImageType.Filled, FillMethod.Clockwise
slider.onValueChanged:AddListener(function(value) dial.fillAmount = value end)
local field = place("InputField", 0, -98, "Name your ship"):GetComponent(InputField)
field.transform.sizeDelta = { 380, 48 }
local toggle = place("Toggle", -70, -156, "Fly the flag"):GetComponent(Toggle)
place("RoundButton", 154, -216)
local button = place("Button", -90, -218, "Set sail"):GetComponent(Button)

Scenario.WaitSeconds(0.5)
Scenario.Screenshot("platform_start")
Scenario.ExpectPixel(20, 700, SKY)
assert(Scenario.DrawCalls() <= 12, "the scene takes " .. Scenario.DrawCalls() .. " draw calls")

-- Everything in the world shows. The water would change the picture by itself.

sea.enabled = false
local sail = Vector3(0, 4, 2)
Scenario.ExpectEqual(changedBy(sail, 40, function() end), 0, "pixels changed by nothing")
expectChange("the light", sail, 40, function() sun.enabled = false end)
sun.enabled = true
expectChange("the sprite", gull, 20, function() gull.color = "#ee6c4d" end)
gull.color = "#ffffff"
expectChange("the particle effect", Vector3(2.6, 1.5, -4.9), 24, function()
  sparkle.enabled = false
end)
expectChange("the skeleton's animation", Vector3(1.2, 1.3, -5), 20, function()
  captain:SetAnimation(0, "attack", true)
  Scenario.WaitSeconds(0.3)
end)
expectChange("the world canvas", nameTag, 10, function() nameTag.text = "Captain Morwen" end)
sea.enabled, sparkle.enabled = true, true

-- The controls answer.

expectChange("the slider's fill", slider, 6, function()
  Scenario.Drag(slider.handleRect, Scenario.ScreenPoint(slider) + Vector2(83, 0))
end)
Scenario.ExpectNear(slider.value, 0.75, 0.02, "the slider")

expectChange("the typed text", Scenario.ScreenPoint(field) - Vector2(120, 0), 14, function()
  Scenario.Tap(field)
  Scenario.Type("Sea Swallow 海燕")
end)
Scenario.ExpectEqual(field.text, "Sea Swallow 海燕")

expectChange("the tick", toggle.checkMark, 14, function() Scenario.Tap(toggle) end)

button.onClick:AddListener(function()
  status:GetComponent(Text).text = field.text .. " is under way"
end)
expectChange("the button's answer", status, 14, function() Scenario.Tap(button) end)

local function dragList()
  local from = Scenario.ScreenPoint(list)
  Scenario.Drag(from, from + Vector2(0, 70))
  Scenario.WaitSeconds(0.2)
end
expectChange("scrolling", Scenario.ScreenPoint(list) - Vector2(100, 0), 40, dragList)
assert(list.content.anchoredPosition.y > 40, "the list did not follow the drag")
local aboveList = Scenario.ScreenPoint(status) - Vector2(100, 0)
Scenario.ExpectEqual(changedBy(aboveList, 20, dragList), 0, "pixels changed outside the mask")

Scenario.Screenshot("platform_played")

-- In front of the camera, the canvas looks and works as it did on top of everything.

local function moveToCamera()
  local component = canvas:GetComponent(Canvas)
  component.mode, component.worldCamera, component.planeDistance = CanvasMode.Camera, camera, 2
end
Scenario.ExpectEqual(changedBy(toggle, 60, moveToCamera), 0, "pixels changed by the canvas's mode")
Scenario.Tap(toggle)
Scenario.ExpectEqual(toggle.isOn, false, "the toggle")
