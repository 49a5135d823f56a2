-- Plays every page of the widget gallery.

local screen = Scenario.OpenScreen("widgets")
local page

local function turnTo(name)
  Scenario.Tap("Tab_" .. name)
  Scenario.WaitFrames(3)
  page = screen.page
end

local function textOf(path) return page:Find(path, Text).text end

local function show(name)
  Scenario.Screenshot("widgets_" .. name)
  assert(Scenario.DrawCalls() <= 150, "too many draw calls")
end

--- Asserts that tapping `action` changes the picture at a place.
local function expectNewLook(place, action)
  local point = Scenario.ScreenPoint(place)
  local function look()
    local pixel = Scenario.Pixel(point.x, point.y)
    return Vector3(pixel.r, pixel.g, pixel.b)
  end
  local before = look()
  Scenario.Tap(action)
  Scenario.WaitFrames(2)
  assert(look() ~= before, action .. " changes nothing")
end

local function countSpriteGraphics(path)
  local count = 0
  for _, graphic in ipairs(page:Find(path):GetComponentsInChildren(SpriteGraphic)) do
    if graphic.mainTexture.width > 1 then count = count + 1 end
  end
  return count
end

turnTo("lists")
Scenario.Drag("Log/Content/item4", "Log/Content/item0")
Scenario.WaitForObject("Log/Content/item8")
Scenario.Tap("Action_last")
Scenario.ExpectEqual(textOf("Log/Content/item99999/Day"), "Day 100000")
assert(page:Find("Log/Content").transform.childCount < 10, "rows are not recycled")
Scenario.Tap("Action_first")
Scenario.Tap("Action_glide")
Scenario.WaitForObject("Log/Content/item24")
Scenario.Drag("Shelf/Content/item7", "Shelf/Content/item1")
Scenario.WaitForObject("Shelf/Content/item13")
show("lists")

turnTo("cargo")
Scenario.Drag("Shelf/Content/item5", "Ship")
Scenario.ExpectEqual(textOf("Ship/Label"), "Aboard: 1")
Scenario.Drag("Card_shield", "Table")
Scenario.ExpectEqual(textOf("Table/Label"), "Brace for impact!")
Scenario.Hold("Action_pump", 0.8)
assert(textOf("Actions/Action_pump/Label"):match("^Buckets: [1-9]"), "the long press did not pump")
show("cargo")

turnTo("bars")
expectNewLook("Cannon", "Cannon")
Scenario.Tap("Action_plunder")
Scenario.WaitSeconds(0.5)
show("bars")
Scenario.WaitSeconds(1.6)
Scenario.ExpectEqual(textOf("Gold"), "Gold: 350")
Scenario.ExpectNear(page:Find("Hull/Fill", Image).fillAmount, 0.7, 0.001)
assert(page:Find("Cannon", Button).interactable and not SceneObject.Find("Loot"))

turnTo("chat")
Scenario.Tap("Message")
Scenario.Type("Ahoy [#nobody]<b")
Scenario.Tap("Face_wink")
Scenario.Tap("Action_send")
Scenario.WaitFrames(3)
Scenario.ExpectEqual(countSpriteGraphics("Lines"), 5, "graphics, one a line")
show("chat")
Scenario.Tap("Batch")
Scenario.WaitFrames(3)
Scenario.ExpectEqual(countSpriteGraphics("Lines"), 1, "graphics in one batch")
show("chat_batched")

turnTo("crew")
Scenario.Tap("Action_dress")
Scenario.ExpectEqual(page:Find("Recruit", SkeletonGraphic):ShownAttachment("Coat1"), "Coat1_B")
Scenario.Tap("Action_guest")
Scenario.ExpectEqual(page:Find("Guest", SkeletonGraphic).skeletonData.name, "witch_SkeletonData")
Scenario.WaitSeconds(1.1)
Scenario.ExpectEqual(textOf("Speech/Bubble/Words"), "Ever been to sea?")
show("crew")

turnTo("island")
show("island")
local roof = screen.showroom.transform:Find("Town/Tavern").position + Vector3(0, 6, 0)
local onScreen = LuaTools.GetSpaceCamera():GetComponent(Camera):WorldToScreenPoint(roof)
for _, action in ipairs({ "Action_ruin", "Action_haunt", "Action_fade" }) do
  expectNewLook({ onScreen.x, onScreen.y }, action)
end
Scenario.Tap("Action_chest")
show("island_changed")

turnTo("letters")
Scenario.Tap("Sheet/LettersPage/Name")
Scenario.Type("Anne, Bonny!")
Scenario.ExpectEqual(page:Find("Name", InputField).text, "AnneBonny")
show("letters")
local sign = page:Find("Sign", Image).sprite
Scenario.Tap("Action_language")
Scenario.WaitUntil("the change of language", function() return not IsAlive(page.object) end)
page = Scenario.WaitForScreen("widgets").page
assert(page:Find("Sign", Image).sprite ~= sign, "the signboard kept its language")
show("letters_cn")

Scenario.GoBack()
assert(not SceneObject.Find("Space3D") and not SceneObject.Find("UnitRenderPool"))
