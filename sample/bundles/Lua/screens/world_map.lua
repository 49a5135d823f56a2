-- The world map, which opens on its detailed tiles.

local WorldMap = {
  title = "world_map.title",
  hint = "world_map.hint",
  bundle = "WorldMap",
  panel = "WorldMapPanel",
}

function WorldMap.Open(screen)
  screen:On("UIMapShow", function() screen:Toast("world_map.close_up") end)
end

return WorldMap
