-- The open sea, in world units from its centre.

return {
  width = 30,
  height = 20,
  start = { -1, -0.5 },
  lookout = { 6.5, 1.5 },

  islands = {
    { shape = "island_round", at = { 2.8, 1.4 }, scale = 0.8, name = "sea.palm_isle", nameAt = { 0, -1.7 } },
    { shape = "island_long", at = { -4.6, 2.2 }, scale = 0.8, angle = 15 },
    { shape = "island_crescent", at = { -10, -5 }, name = "sea.moon_bay", nameAt = { 0, -2.3 } },
    { shape = "island_volcano", at = { 10.5, 6 }, name = "sea.ember_rock", nameAt = { 0, -2.1 } },
    { shape = "island_long", at = { 9.5, -6 }, angle = -20, name = "sea.long_key", nameAt = { 0, -1.7 } },
    { shape = "island_round", at = { -10.5, 6.5 }, scale = 0.6, angle = 40 },
  },

  currents = {
    { { -3.5, -2.6 }, { 0, -2.9 }, { 3.5, -2.3 }, { 7, -2.6 }, { 11, -1 } },
    { { 5.5, 6 }, { 2, 7 }, { -2, 6 }, { -6.5, 7 } },
  },
}
