-- Bars, a counting number, dropped loot and a cooldown.

local PageKit = require "widgets/page_kit"

local BarsPage = { template = "BarsPage" }

local RELOAD_SECONDS = 2
local TWEEN_SECONDS = 0.6
local PRIZE = 250

function BarsPage.Open(page, screen)
  local gold, hull = 100, 1
  local function setHull(share)
    hull = math.max(share, 0)
    LuaTools.TweenFillImage(page:Find("Hull/Fill"), hull, TWEEN_SECONDS)
  end

  local cannon = page:Find("Cannon", Button)
  page:OnClick("Cannon", function()
    LuaTools.PlaySound("Bgm_Torpedo_bomb")
    LuaTools.ButtonEnabled(cannon, false)
    page:Find("Cannon/Cooldown", SkillIconFill):SetTime(Time.now + RELOAD_SECONDS, RELOAD_SECONDS)
    screen:After(RELOAD_SECONDS, function()
      if IsAlive(cannon) then LuaTools.ButtonEnabled(cannon, true) end
    end)
    setHull(hull - 0.3)
    PageKit.Tip(page, "Cannon", "widgets.hit")
  end)

  PageKit.AddAction(page, "plunder", function()
    gold = gold + PRIZE
    LuaTools.PlaySound("coin")
    LuaTools.DropItem("Widgets", "Loot", page.object.transform, page:Find("Sails").transform.position,
      page:Find("Purse").transform.position, TWEEN_SECONDS, TWEEN_SECONDS)
    LuaTools.TweenTextNumber(page:Find("Gold", Text), gold, 2 * TWEEN_SECONDS)
  end)
  PageKit.AddAction(page, "repair", function()
    setHull(1)
    page:Find("Bilge/Fill", YarlImgProgressBar):TweenValue(0, TWEEN_SECONDS)
  end)
  PageKit.AddSwitch(page, "fullSail", function(isOn)
    LuaTools.TweenSlider(page:Find("Sails"), isOn and 1 or 0, TWEEN_SECONDS)
  end)
end

return BarsPage
