-- starts before the game
-- Updates from an HTTPS server on loopback: a hostile list, a confirmed update with a corrupt
-- download, and at the next start a silent one.

local SCREEN = "RootUI/Screens/UIGameLoading"
local NEWER_THAN_PACKAGED = 4000000000
local MEGABYTE = 1 << 20

--- Publishes a list with the one bundle "news", and returns the bundle's bytes.
local function PublishList(version, silentLimit, headline, size)
  local bytes = Servers.PackBundle("news", { ["today.txt"] = headline })
  local list = "%d,%d\n0,news,%s,%d,1"
  Servers.Publish("assetslist.txt",
    list:format(NEWER_THAN_PACKAGED + version, silentLimit, Servers.Md5(bytes), size or #bytes))
  return bytes
end

local function ReadLocal(name)
  local file <close> = io.open(LoadTools.assetBundlePath .. "/" .. name, "rb")
  return file and file:read("a")
end

local function TextOf(path)
  return SceneObject.Find(SCREEN .. "/" .. path):GetComponent(Text).text
end

local function ExpectStarted(version, headline)
  Scenario.WaitForOutside("the screen to close", function() return not SceneObject.Find(SCREEN) end)
  Scenario.WaitForObject("TitleScreen")
  Scenario.ExpectEqual(GameConfig.Assetversion, tostring(version))
  Scenario.ExpectEqual(LoadTools.GetAssetBundle("news"):LoadAsset("today", TextAsset).text, headline)
end

Scenario.SetBuildInfo("assetIP", Servers.assetIP)

-- A name that leads out of the bundle folder spoils the whole list.
Scenario.AllowError("not allowed as a bundle's name")
Servers.Publish("assetslist.txt", NEWER_THAN_PACKAGED .. ",1000\n0,../escaped,v1,4,0")
Scenario.ExpectLog("not allowed as a bundle's name")
local packagedList = assert(ReadLocal("assetslist.txt"))
assert(not ReadLocal("../escaped"))

-- The next try finds a sound list, whose download is large enough to ask first.
local news = PublishList(1, MEGABYTE, "Fair winds", 3 * MEGABYTE)
Servers.Publish("news", news:sub(1, -2) .. "!")
Scenario.WaitForOutside("the question", function() return SceneObject.Find(SCREEN .. "/Message") end)
assert(TextOf("Message/Box/Content"):find("3.00MB", 1, true))
Scenario.WaitFrames(2)
Scenario.Screenshot("question")

Scenario.AllowError("does not match its MD5")
Scenario.Tap(SceneObject.Find(SCREEN .. "/Message/Box/Confirm"))
Scenario.ExpectLog("RecordUpdateResouceEvent,2")
Scenario.ExpectLog("does not match its MD5")
Scenario.ExpectEqual(TextOf("Progress/Size"), #news .. "B/3.00MB")
Scenario.Screenshot("download")
assert(not ReadLocal("news") and ReadLocal("assetslist.txt") == packagedList)

Servers.Publish("news", news)
ExpectStarted(1, "Fair winds")

-- Nobody answers a question this time, so the screen closes only if it asks none.
Servers.Publish("news", PublishList(2, MEGABYTE, "Storm warning"))
LoadTools.LoadScene("SC_LoadResources", 1)
Scenario.WaitForObject(SCREEN)
ExpectStarted(2, "Storm warning")
