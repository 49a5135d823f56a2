-- The chart room: look over the seas before setting sail.

local Navigation = require "shell/navigation"

local SeaChoice = {
  title = "sea_choice.title",
  hint = "sea_choice.hint",
  bundle = "WorldMap",
  panel = "SeaChoicePanel",
  backdrop = "tavern_backdrop",
}

function SeaChoice.Open(screen)
  screen:OnClick("Sail", function() Navigation.Go("sea") end)
  screen:OnClick("World", function() Navigation.Go("world_map") end)
end

return SeaChoice
