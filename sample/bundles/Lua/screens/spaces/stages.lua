-- The stage map: one chapter's voyage, from stage to stage and on to its end.

local Navigation = require "shell/navigation"
local View = require "shell/view"

local Stages = {
  title = "stages.title", hint = "stages.hint",
  bundle = "SeaCheckpoint", scene = "Voyage", panel = "VoyageScreen",
}

local ROUTE = { "port", "wreck", "camp", "whirlpool", "harbour" } -- Also pictures of SeaArt.
local END = "EndPoint"
local SPEED = 3
local BEHIND_THE_MOORING = Vector3(0, 1.4, 0)
local WAVES, GULLS = 8, 24

--- Returns each stage's number by its id.
local function layOut(map)
  local numbers = {}
  map:Init(ROUTE)
  for number, id in ipairs(ROUTE) do
    numbers[id] = number
    local model = map:CreatStageMode(id, Stages.bundle, "StageModel", BEHIND_THE_MOORING)
    model:GetComponent(SpriteRenderer).sprite = LoadTools.LoadSprite("SeaArt", id)
    View.Of(map:GetCheckpoint(id)):SetText("Sign/Plate/Label", "stages.name." .. id)
  end
  map:CreatShipMode(Stages.bundle, "Boat")
  for _ = 1, WAVES do map:CreatWave("Sea", "wave") end
  for _ = 1, GULLS do map:CreatSeaMew("Sea", "gull") end
  return numbers
end

function Stages.Open(screen)
  local map = SceneObject.Find("Stages"):GetComponent(CheckpointMgr)
  local numbers = layOut(map)
  local reached, isSailing = 0, false

  local function sailTo(number)
    if isSailing then return end
    if number <= reached then return screen:Toast("stages.behind") end
    isSailing = true
    LuaTools.PlaySound("splash")
    if ROUTE[number] then
      map:MoveToCheckpoint(ROUTE[number], SPEED, false)
    else
      map:MoveToEndPoint(SPEED, false)
    end
  end

  screen:On("CheckpointClick", function(id) sailTo(numbers[id]) end)
  screen:On("ReachedNextPoint", function(id)
    reached, isSailing = numbers[id] or #ROUTE + 1, false
    LuaTools.PlaySound(id == END and "win" or "coin")
    if id == END then
      screen:Toast("stages.done")
      screen:SetText("Next/Label", "stages.again")
    else
      screen:Toast("stages.reached", Localization.Get("stages.name." .. id))
    end
  end)
  screen:OnClick("Next", function()
    if reached > #ROUTE then Navigation.Replace("stages") else sailTo(reached + 1) end
  end)
end

return Stages
