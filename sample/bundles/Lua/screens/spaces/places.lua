-- The chooser of the places beyond the port.

local Navigation = require "shell/navigation"

local Places = {
  title = "places.title", bundle = "Rooms", panel = "PlacesScreen", backdrop = "title_backdrop",
}

local PLACES = {
  { screen = "stages", icon = "icon_map" },
  { screen = "island", icon = "icon_chest" },
  { screen = "chart", icon = "icon_globe" },
  { screen = "pub", icon = "icon_mug" },
  { screen = "navy", icon = "icon_shield" },
  { screen = "pirates", icon = "icon_skull" },
}

function Places.Open(screen)
  for _, place in ipairs(PLACES) do
    local card = screen:Add("Rooms", "PlaceCard")
    card.object.name = "Place_" .. place.screen
    card:SetSprite("Icon", place.icon)
    card:SetText("Name", place.screen .. ".title")
    card:SetText("About", place.screen .. ".about")
    card:OnClick(".", function() Navigation.Go(place.screen) end)
  end
end

return Places
