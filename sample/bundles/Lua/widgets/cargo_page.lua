-- Drag and drop, cards, and a long press.

local PageKit = require "widgets/page_kit"

local CargoPage = { template = "CargoPage" }

local CARDS = { "swords", "shield", "flame" }
local PLAY_DISTANCE = 90
local FRAMES_A_STROKE = 10

local function openHolds(page)
  local loads = { Ship = 0, Store = 0 }
  local function show(hold) page:SetText(hold .. "/Label", "widgets.in" .. hold, loads[hold]) end
  for hold in pairs(loads) do
    local drop = page:Find(hold, YarlDrop)
    local function swell(size) LuaTools.TweenSclae(page:Find(hold), { size, size, 1 }, 0.1) end
    drop.enterHandler = function() swell(1.08) end
    drop.exitHandler = function() swell(1) end
    show(hold)
  end
  PageKit.FillShelf(page, function(hold)
    loads[hold] = loads[hold] + 1
    show(hold)
    LuaTools.PlaySound("coin")
  end)
end

local function dealCard(page, name)
  local card = page:Add("Widgets", "Card", "Hand")
  card.object.name = "Card_" .. name
  card:SetSprite("Icon", "icon_" .. name)
  local drag = card:Find(".", SkillCardDrag)
  drag.dragStartHandler = function() LuaTools.GameObjectEnabled(card.object, false) end
  drag.dragEndHandler = function(_, displacement)
    LuaTools.GameObjectEnabled(card.object, true)
    if displacement.y < PLAY_DISTANCE then return end
    page:SetText("Table/Label", "widgets.card." .. name)
    LuaTools.PlaySound("SE_qtesuccess")
  end
end

local function addPump(page)
  local pump = PageKit.AddAction(page, "pump")
  local trigger = pump.object:AddComponent(YarlEventTrigger)
  local frames = 0
  trigger.startLongPressHandler = function() LuaTools.PlaySound("splash") end
  trigger.longPressingHandler = function()
    frames = frames + 1
    pump:SetText("Label", "widgets.pumped", frames // FRAMES_A_STROKE)
  end
end

function CargoPage.Open(page)
  openHolds(page)
  for _, name in ipairs(CARDS) do
    dealCard(page, name)
  end
  addPump(page)
end

return CargoPage
