-- The sample's navigation, shown on the settings screen: leaving cleans up, and choices are kept.

local Events = require "shell/events"

local settings = Scenario.OpenScreen("settings")
Scenario.Tap("Music/Box")
Scenario.ExpectEqual(Settings.GetInt("enableMusic", 1), 0, "the stored music switch")
Scenario.Screenshot("settings")

local stray, heard = SceneObject("Stray"), 0
settings:On("Bell", function() heard = heard + 1 end)
settings:After(1, function() heard = heard + 10 end)
Event.Call("Bell", "")
Time.scale = 0

Scenario.Tap("Language_cn")
Scenario.WaitUntil("the screen to be replaced", function() return not IsAlive(settings.object) end)
settings = Scenario.WaitForScreen("settings")
Scenario.ExpectEqual(settings.header:Find("Title/Label", Text).text, "设置")
assert(not settings:Find("Music", Toggle).isOn)
settings:SetHint("settings.language")
settings:Toast("title.version", 2)
Scenario.WaitFrames()
Scenario.Screenshot("settings_cn")

Scenario.GoBack()
Events.Raise("Bell")
Scenario.WaitSeconds(1)
Scenario.ExpectEqual(heard, 1, "calls of the closed screen's listeners")
Scenario.ExpectEqual(Time.scale, 1, "the time scale")
assert(not IsAlive(stray) and not SceneObject.Find("SettingsScreen"))
