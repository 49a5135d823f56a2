-- A scene object with short ways to reach what lies below it. A `path` is names joined by "/", or
-- "." for the object itself; one that leads nowhere is an error.

local View = {}
View.__index = View

local KIT = "Common"
local CLICK_SOUND = "SE_game_click"

function View.Of(object)
  return setmetatable({ object = object }, View)
end

--- Copies a template under `path`. Its texts that are language keys are translated.
function View:Add(bundle, template, path)
  local object = LoadTools.LoadGameObject(bundle, template, self:Find(path or "."))
  if not object then error(("no template %s:%s"):format(bundle, template), 2) end
  for _, label in ipairs(object:GetComponentsInChildren(Text, true)) do
    label.text = Localization.Get(label.text)
  end
  return View.Of(object)
end

--- The object at `path`, or its component of that class.
function View:Find(path, class)
  local transform = path == "." and self.object.transform or self.object.transform:Find(path)
  local found = transform and transform.sceneObject
  if found and class then found = found:GetComponent(class) end
  return found or error(("nothing suitable at %s/%s"):format(self.object.path, path), 2)
end

function View:Child(path)
  return View.Of(self:Find(path))
end

function View:Show(path, isShown)
  self:Find(path):SetActive(isShown ~= false)
end

--- The further arguments fill the text's "{0}", "{1}", ... What is no key is shown as it is.
function View:SetText(path, key, ...)
  self:Find(path, Text).text = Localization.Format(key, { ... })
end

function View:SetSprite(path, sprite, bundle)
  self:Find(path, Image).sprite = LoadTools.LoadSprite(bundle or KIT, sprite)
end

function View:OnClick(path, action)
  self:Find(path, Button).onClick:AddListener(function()
    LuaTools.PlaySound(CLICK_SOUND)
    action()
  end)
end

--- Sets a toggle, then reports the player's changes.
function View:OnToggle(path, isOn, action)
  local toggle = self:Find(path, Toggle)
  toggle.isOn = isOn
  toggle.onValueChanged:AddListener(function(nowOn)
    action(nowOn)
    LuaTools.PlaySound(CLICK_SOUND)
  end)
end

--- Fades the canvas group at `path`, whatever the time scale. Returns the tween.
function View:Fade(path, alpha, seconds)
  local group = self:Find(path, CanvasGroup)
  Tweens.Kill(group)
  return Tweens.Field(group, "alpha", { alpha }, seconds):Unscaled()
end

return View
