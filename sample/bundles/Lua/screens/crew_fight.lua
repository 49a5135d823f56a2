-- A boarding fight of five against five.

local CrewDeck = require "fight/crew_deck"

return CrewDeck.Define { title = "crew_fight.title", hint = "crew_fight.hint", input = "CrewBattle" }
