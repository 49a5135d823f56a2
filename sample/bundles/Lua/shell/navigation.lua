-- Takes the player from screen to screen. One screen exists at a time: each change happens behind a
-- curtain and replaces the scene, so nothing that a screen made outlives it. Going back opens the
-- earlier screen anew, with the arguments it had.

local Screen = require "shell/screen"
local View = require "shell/view"

local Navigation = {}

local EMPTY_SCENE = "Empty"
local DEFAULT_MUSIC = "music_harbour"
local CURTAIN_SECONDS = 0.15
local SINGLE_SCENE, ALL_DEPENDENCIES = 0, 1

local trail = {} -- The visits that lead here: { name, module, arguments }.
local root, curtain, screen
local isChanging = false

local function newVisit(name, ...)
  return { name = name, module = require("screens/" .. name), arguments = table.pack(...) }
end

local function open(visit)
  local module = visit.module
  LuaTools.PlayMusic(module.music or DEFAULT_MUSIC, true)
  screen = Screen.Create(module, root:Child("Screens"))
  screen.header:OnClick("Back", Navigation.Back)
  if module.Close then screen:OnClose(function() module.Close(screen) end) end
  module.Open(screen, table.unpack(visit.arguments, 1, visit.arguments.n))
end

local function loadScene(module, whenLoaded)
  local function replaceScene()
    LoadTools.LoadScene(module.scene or EMPTY_SCENE, SINGLE_SCENE, whenLoaded)
  end
  LoadTools.LoadAssetBundleAsync(module.bundle or "Shell", replaceScene, ALL_DEPENDENCIES)
end

local function setChanging(nowChanging)
  isChanging = nowChanging
  curtain:Find(".", CanvasGroup).blocksRaycasts = nowChanging
end

--- Shows the last visit of the trail.
local function change()
  local visit = trail[#trail]
  setChanging(true)
  curtain:Fade(".", 1, CURTAIN_SECONDS):OnComplete(function()
    screen:Close()
    Time.scale = 1
    loadScene(visit.module, function()
      screen.frame.object:Destroy()
      curtain:Fade(".", 0, CURTAIN_SECONDS):OnComplete(function() setChanging(false) end)
      open(visit)
    end)
  end)
end

--- Opens the first screen, at once and in the scene that is there.
function Navigation.Start(name)
  root = View.Of(AppBoot.instance.RootUI.sceneObject)
  curtain = root:Add("Shell", "Curtain")
  trail = { newVisit(name) }
  open(trail[1])
end

--- The further arguments go to the module's `Open`. This and the next two do nothing while the
--- screen is changing.
function Navigation.Go(name, ...)
  if isChanging then return end
  table.insert(trail, newVisit(name, ...))
  change()
end

--- As `Go`, in place of the current screen: to play again, say.
function Navigation.Replace(name, ...)
  if isChanging then return end
  trail[#trail] = newVisit(name, ...)
  change()
end

function Navigation.Back()
  if isChanging or #trail == 1 then return end
  table.remove(trail)
  change()
end

--- The name of the screen that is showing, and its Screen; nothing while it is changing.
function Navigation.Current()
  if not isChanging then return trail[#trail].name, screen end
end

return Navigation
