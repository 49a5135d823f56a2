-- What all fights share: the opening shot, the controls and the result. A screen module is made by
--
--   FightScreen.Define {
--     title, hint, bundle, scene,  -- As for any screen. The scene has a Fight3D on "Fight".
--     fightType = FightScreen.CREW or FightScreen.SHIP,
--     input = a text of the bundle Fight3D, or recording = one of the bundle Guide,
--     ships = those of the opening shot, optional; see FightOpening,
--     OnReport = function(screen, report), optional; hears the types that FightRoster does,
--     OnUpdate = function(screen), optional; runs every tenth frame once the fight is set up,
--   }
--
-- `Navigation.Go(name, onFinished)` opens it. At the game over `onFinished`, if given, gets whether
-- the player has won and the report, and the result panel then only leads back.

local FightHud = require "fight/fight_hud"
local FightOpening = require "fight/fight_opening"
local FightRoster = require "fight/fight_roster"
local Navigation = require "shell/navigation"

local FightScreen = { CREW = 0, SHIP = 1 }

local LIVE, RECORDED = 0, 9
local PREPARE_SECONDS = 1
local RESULT_DELAYS = { [FightScreen.CREW] = 1.5, [FightScreen.SHIP] = 3.5 } -- Ships sink slowly.

--- Each of the buttons is { name, action }, and its text the key "fight." .. name in lower case.
local function showDialog(screen, title, icon, buttons)
  local dialog = screen:Add("FightScreen", "FightDialog")
  dialog:SetText("Panel/Title/Label", title)
  dialog:SetSprite("Panel/Icon", icon)
  for index, entry in ipairs(buttons) do
    local template = index == #buttons and "Button" or "SecondaryButton"
    local button = dialog:Add("Common", template, "Panel/Buttons")
    button.object.name = entry[1]
    button:SetText("Label", "fight." .. entry[1]:lower())
    button:OnClick(".", entry[2])
  end
  return dialog
end

local function pause(screen)
  if not screen.fight.isFight then return end
  local dialog
  local function resume()
    dialog.object:Destroy()
    screen.fight:PlayFight()
  end

  screen.fight:PauseFight()
  dialog = showDialog(screen, "fight.paused", "icon_pause", {
    { "Leave", Navigation.Back },
    { "Resume", resume },
  })
  dialog:SetText("Panel/Message", "fight.paused.text")
end

local function showResult(screen, hasWon, mayRepeat)
  local buttons = { { "Continue", Navigation.Back } }
  if mayRepeat then
    local name = Navigation.Current()
    table.insert(buttons, 1, { "Again", function() Navigation.Replace(name) end })
  end

  local outcome = hasWon and "fight.victory" or "fight.defeat"
  local dialog = showDialog(screen, outcome, hasWon and "star" or "icon_skull", buttons)
  dialog:SetText("Panel/Message", outcome .. ".text", math.floor(screen.fight:GetTime()))
  LuaTools.PlaySound(hasWon and "win" or "SE_game_defeat")
end

local function finish(screen, report, onFinished)
  local hasWon = report.playerId == FightRoster.PLAYER
  screen.result = report
  screen.hud:HideControls()
  screen:SetHint(nil)
  Time.scale = 1
  local delay = RESULT_DELAYS[screen.fight.fightType]
  screen:After(delay, function() showResult(screen, hasWon, onFinished == nil) end)
  if onFinished then onFinished(hasWon, report) end
end

local function setUp(kind, screen, onFinished)
  local fight = SceneObject.Find("Fight"):GetComponent(Fight3D)
  if kind.recording then
    fight:InitFight(RECORDED, kind.fightType, kind.recording)
  else
    fight:InitFight(LIVE, kind.fightType, LoadTools.LoadTxt("Fight3D", kind.input))
  end

  screen.fight = fight
  screen.roster = FightRoster.New(kind.fightType == FightScreen.SHIP)
  screen.hud = FightHud.Create(screen, not kind.recording, function() pause(screen) end)
  screen:SetHint(kind.hint)
  screen:OnClose(Tweens.ResumeAll) -- The player may leave during a pause.

  fight:SetReportFunction(screen:WhileOpen(function(report)
    if report.type == "GameOver" then finish(screen, report, onFinished) end
    screen.roster:Read(report)
    screen.hud:Refresh()
    if kind.OnReport then kind.OnReport(screen, report) end
  end), FightRoster.REPORT_TYPES .. ",GameOver")
end

local function update(kind, screen)
  if not screen.fight then return end
  if kind.OnUpdate then kind.OnUpdate(screen) end
  screen.hud:ShowTime(screen.fight:GetTime())
  if screen.fight.isReady and not screen.isPrepared then
    screen.isPrepared = true
    screen.fight:PrepareFight()
    screen:After(PREPARE_SECONDS, function() screen.fight:StartFight() end)
  end
end

function FightScreen.Define(kind)
  kind.music = "music_battle"
  function kind.Update(screen) update(kind, screen) end
  function kind.Open(screen, onFinished)
    FightOpening.Play(screen, kind.ships, function() setUp(kind, screen, onFinished) end)
  end
  return kind
end

return FightScreen
