-- What the gallery's pages share.

local View = require "shell/view"

local PageKit = {}

local GOODS = { "fish", "mug", "gem", "cannonball", "shell", "key", "map", "coin", "compass" }
local SHELF_LENGTH = 1000

--- A button in the page's row of actions, named and labelled after `name`.
function PageKit.AddAction(page, name, action)
  local button = page:Add("Common", "SecondaryButton", "Actions")
  button.object.name = "Action_" .. name
  button:SetText("Label", "widgets." .. name)
  if action then button:OnClick(".", action) end
  return button
end

--- An action that switches something on, and the next time off.
function PageKit.AddSwitch(page, name, switch)
  local isOn = false
  PageKit.AddAction(page, name, function()
    isOn = not isOn
    page:SetSprite("Actions/Action_" .. name, isOn and "button_primary" or "button_secondary")
    switch(isOn)
  end)
end

--- A notice that flies up from the object at `path`.
function PageKit.Tip(page, path, key, ...)
  local tip = page:Add("Widgets", "Tip")
  tip.object.transform.position = page:Find(path).transform.position
  tip:SetText("Label", key, ...)
end

--- Stocks the page's shelf. `onDrop` gets the name of the place that a good was dropped on.
function PageKit.FillShelf(page, onDrop)
  local shelf = page:Find("Shelf", YarlHorizontalScroll)
  shelf.renderHandler = function(index, item)
    View.Of(item.sceneObject):SetSprite("Icon", "icon_" .. GOODS[index % #GOODS + 1])
    item.sceneObject:GetComponent(YarlDrag).enabled = onDrop ~= nil
    LuaTools.SetDragDropHandler(item.sceneObject, onDrop)
  end
  shelf:SetCount(SHELF_LENGTH)
end

return PageKit
