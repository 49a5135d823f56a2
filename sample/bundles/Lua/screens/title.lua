-- The first screen: the logo, and a button for each entry of menu.lua.

local Navigation = require "shell/navigation"
local menu = require "menu"

local Title = { bundle = "Shell", panel = "TitleScreen", backdrop = "title_backdrop" }

local ENTRIES_A_ROW = 12

local function addEntry(screen, entry)
  local button = entry.featured and screen:Add("Shell", "FeaturedEntry", "Featured")
    or screen:Add("Shell", "MenuEntry", "Dock")
  button.object.name = "Menu_" .. entry.screen
  button:SetSprite(entry.featured and "Icon" or "Disc/Icon", entry.icon)
  button:SetText("Label", entry.text)
  button:OnClick(".", function() Navigation.Go(entry.screen) end)
end

function Title.Open(screen)
  for _, entry in ipairs(menu) do
    addEntry(screen, entry)
  end
  local count = screen:Find("Dock").transform.childCount
  screen:Find("Dock", GridLayoutGroup).columns = math.ceil(count / math.ceil(count / ENTRIES_A_ROW))

  screen:SetText("Version", "title.version", LuaTools.GetVersion())
  screen:OnClick("Quit", Device.Quit)
end

return Title
