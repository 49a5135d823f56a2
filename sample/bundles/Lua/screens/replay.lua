-- The tutorial's recorded fight.

local CrewDeck = require "fight/crew_deck"

return CrewDeck.Define { title = "replay.title", hint = "replay.hint", recording = "fightReport" }
