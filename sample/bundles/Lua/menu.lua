-- The title screen's menu, in order. `icon` is a sprite of Common, `text` a language key and
-- `screen` a module. The one `featured` entry is the large button, where a voyage starts: from the
-- home port out to sea.

return {
  { icon = "icon_wheel", text = "title.sail", screen = "port", featured = true },
  { icon = "icon_anchor", text = "title.sea", screen = "sea" },
  { icon = "icon_compass", text = "places.title", screen = "places" },
  { icon = "icon_puzzle", text = "minigames.title", screen = "minigames" },
  { icon = "icon_swords", text = "crew_fight.title", screen = "crew_fight" },
  { icon = "icon_cannon", text = "ship_fight.title", screen = "ship_fight" },
  { icon = "icon_play", text = "replay.title", screen = "replay" },
  { icon = "icon_flag", text = "regatta.title", screen = "room" },
  { icon = "icon_map", text = "sea_choice.title", screen = "sea_choice" },
  { icon = "icon_chat", text = "widgets.title", screen = "widgets" },
  { icon = "icon_wrench", text = "settings.title", screen = "settings" },
}
