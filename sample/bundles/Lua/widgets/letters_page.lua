-- Gradients, spacing and underlines, and graphics that come in each language.

local Navigation = require "shell/navigation"
local PageKit = require "widgets/page_kit"

local LettersPage = { template = "LettersPage" }

function LettersPage.Open(page)
  PageKit.AddAction(page, "write", function()
    local rules = page:Find("Rules", Text)
    Tweens.Kill(rules)
    rules.text = ""
    LuaTools.TweenText(rules, Localization.Get("widgets.rules"), 1.5)
  end)
  PageKit.AddSwitch(page, "recolour", function(isOn)
    local gradient = page:Find("Motto", UIGradient)
    gradient:SetBottomColor(isOn and "#5cc4b8" or "#f2c14e")
    gradient.isHorizontal = isOn
    page:Find("Motto", Text):SetVerticesDirty()
  end)
  PageKit.AddAction(page, "language", function()
    LuaTools.InitLang(Localization.language == "en" and "cn" or "en")
    Navigation.Replace("widgets", "letters")
  end)
end

return LettersPage
