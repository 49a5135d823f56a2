-- Sound and language. The client stores all three choices.

local Navigation = require "shell/navigation"

local SettingsScreen = {
  title = "settings.title",
  bundle = "Shell",
  panel = "SettingsScreen",
  backdrop = "title_backdrop",
}

local function addLanguage(screen, code)
  local template = code == Localization.language and "Button" or "SecondaryButton"
  local button = screen:Add("Common", template, "Languages")
  button.object.name = "Language_" .. code
  button:SetText("Label", "language." .. code)
  button:OnClick(".", function()
    LuaTools.InitLang(code)
    Navigation.Replace("settings")
  end)
end

function SettingsScreen.Open(screen)
  screen:OnToggle("Music", LuaTools.GetEnableMusic(), LuaTools.SetEnableMusic)
  screen:OnToggle("Effects", LuaTools.GetEnableEffect(), LuaTools.SetEnableEffect)
  for code in GameConfig.Languages:gmatch("[^,]+") do
    addLanguage(screen, code)
  end
end

return SettingsScreen
