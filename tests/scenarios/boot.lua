-- starts before the game
-- A first run, from the logo through the resource-update screen to the title screen.

Scenario.SetBuildInfo("Revision", "7.7")

Scenario.WaitSeconds(1)
assert(Movie.isPlaying, "the logo plays")
Scenario.Tap({ 100, 100 })
assert(Movie.isPlaying and not SceneObject.Find("UIGameLoading"), "a touch does not end the logo")

local loading = Scenario.WaitForObject("RootUI/Screens/UIGameLoading")
local bar = loading:GetComponentInChildren(Slider, true)
Scenario.WaitUntil("the copy to be half done", function() return bar.value > 0.5 end)
Scenario.Screenshot("loading")
Scenario.ExpectEqual(loading.transform:Find("Version").sceneObject:GetComponent(Text).text, "Version 7.7")

Scenario.WaitUntil("the Lua host's progress", function() return math.abs(bar.value - 0.95) < 1e-4 end)
Scenario.WaitForObject("TitleScreen")
Scenario.WaitFrames()
assert(not IsAlive(loading), "the update screen has gone")
assert(LoadTools.CheckAssetBundleLoaded("Lua") and not LoadTools.CheckAssetBundleLoaded("SeaArt"))
Scenario.ExpectEqual(SceneObject.Find("Version"):GetComponent(Text).text, "Version 7.7:0")
Scenario.Screenshot("title")

-- Reaching no server, the report of an exception comes back to the scripts with its text.
Scenario.AllowError("man overboard")
Settings.SetText("account", "anne")
Scenario.SetBuildInfo("serverIP", "localhost:1")
Scenario.RunInGame([[
  require("shell/events").On("NetError", function(_, _, data) print("report " .. data) end)
  LuaTools.DelayCall(0, function() error("man overboard", 0) end)
]])
Scenario.ExpectLog("report anne|unknown|man overboard|")
