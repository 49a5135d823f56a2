-- The scene of the crew battles. Both sides wear the same clothes, so each fighter stands on a disc of
-- its side's colour.

local FightScreen = require "fight/fight_screen"

local CrewDeck = {}

local OWN_COLOR, ENEMY_COLOR = Color.Parse("#23898fc0"), Color.Parse("#bf4632c0")

--- The scene makes its fighters in the order in which the roster lists them.
local function markSides(screen)
  local fighters = SceneObject.Find("Roles"):GetComponentsInChildren(FightSCRoleFighter, true)
  for index, fighter in ipairs(fighters) do
    local disc = fighter.transform:Find("Side").sceneObject:GetComponent(SpriteRenderer)
    disc.color = screen.roster.roles[index].isOwn and OWN_COLOR or ENEMY_COLOR
  end
end

--- As FightScreen.Define, for a fight on this deck.
function CrewDeck.Define(kind)
  kind.bundle = "CrewBattle"
  kind.scene = "CrewBattle"
  kind.fightType = FightScreen.CREW
  kind.OnUpdate = markSides
  return FightScreen.Define(kind)
end

return CrewDeck
