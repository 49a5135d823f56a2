-- The chooser of the mini-games, whose screens are in minigames/.

local Navigation = require "shell/navigation"

local Chooser = {
  title = "minigames.title",
  hint = "minigames.hint",
  bundle = "Minigames",
  panel = "GameChooser",
  backdrop = "tavern_backdrop",
}

local CARDS_A_ROW = 4
local GAMES = {
  { name = "link", icon = "icon_anchor" },
  { name = "shooter", icon = "icon_cannon" },
  { name = "slide", icon = "icon_flag" },
  { name = "sum", icon = "icon_plus" },
  { name = "flip", icon = "flip_moon", bundle = "Minigames" },
  { name = "beads", icon = "icon_gem" },
  { name = "treasure", icon = "icon_chest" },
}

function Chooser.Open(screen)
  for index, game in ipairs(GAMES) do
    local card = screen:Add("Minigames", "GameCard", index <= CARDS_A_ROW and "Row1" or "Row2")
    card.object.name = "Game_" .. game.name
    card:SetSprite("Icon", game.icon, game.bundle)
    card:SetText("Name", "minigames." .. game.name)
    card:SetText("Blurb", "minigames." .. game.name .. ".blurb")
    card:OnClick(".", function() Navigation.Go("minigames/" .. game.name .. "_game") end)
  end
end

return Chooser
