-- A gallery of the widget kit, a page at a time. Each page is a module of Lua/widgets/ with an
-- `Open(page, screen)`, and a template that goes when the player turns to another.

local Gallery = {
  title = "widgets.title",
  bundle = "Widgets",
  panel = "Gallery",
  backdrop = "title_backdrop",
}

local PAGES = { "lists", "cargo", "bars", "letters", "chat", "crew", "island" }

local function turnTo(screen, name)
  if screen.page then
    screen.page:Show(".", false)
    screen.page.object:Destroy()
  end
  for _, other in ipairs(PAGES) do
    screen:SetSprite("Tabs/Tab_" .. other, other == name and "button_primary" or "button_secondary")
  end
  screen:SetHint("widgets.hint." .. name)

  local module = require("widgets/" .. name .. "_page")
  screen.showroom:SetActive(module.showsScene == true)
  screen.frame:Show("Backdrop", not module.showsScene)
  screen:Find("Sheet", Image).enabled = not module.showsScene
  screen.page = screen:Add("Widgets", module.template, "Sheet")
  module.Open(screen.page, screen)
end

function Gallery.Open(screen, firstPage)
  screen.showroom = LoadTools.LoadGameObject("Widgets", "Showroom")
  screen.showroom.name = "Space3D"
  for _, name in ipairs(PAGES) do
    local tab = screen:Add("Common", "SecondaryButton", "Tabs")
    tab.object.name = "Tab_" .. name
    tab:SetText("Label", "widgets.tab." .. name)
    tab:OnClick(".", function() turnTo(screen, name) end)
  end
  turnTo(screen, firstPage or PAGES[1])
end

return Gallery
