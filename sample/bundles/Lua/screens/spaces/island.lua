-- The adventure island: the captain walks to the tapped cell, and digs up its chest.

local Island = {
  title = "island.title", hint = "island.hint",
  bundle = "Adventure", scene = "Island", panel = "IslandScreen",
}

local CHEST_CELL = 1
local PLAIN, CHOSEN = "#fff8e7b0", "#f2c14e"

--- Lays the cells on the relief. Returns them by id, and how many hold a chest.
local function settleCells(space)
  local cells, chests = {}, 0
  for _, cell in ipairs(space.sceneObject:GetComponentsInChildren(AdventureGrid)) do
    cell.transform.position = space:CheckMapHeight(cell.transform.position)
    cells[tonumber(cell.ID)] = cell
    if cell.type == CHEST_CELL then chests = chests + 1 end
  end
  return cells, chests
end

local function walk(space, goal, whenThere)
  local start = space.player.transform.position
  local figure = space.player:GetComponentInChildren(SkeletonAnimation)
  local size = figure.transform.localScale.y
  figure.transform.localScale = Vector3(goal.x < start.x and -size or size, size, size)
  figure:SetAnimation(0, "run", true)
  space:MoveToTarget(start, goal, function()
    figure:SetAnimation(0, "idle", true)
    whenThere()
  end)
end

function Island.Open(screen)
  local space = SceneObject.Find("Island"):GetComponent(AdventureIslandSpace)
  local cells, chests = settleCells(space)
  space.player.transform.position = space:CheckMapHeight(space.player.transform.position)
  local found, chosen = 0, nil
  screen:SetText("Plate/Found", "island.found", found, chests)

  local function dig(cell)
    if not cell.tModel then return end
    cell.tModel.sceneObject:Destroy()
    found = found + 1
    screen:SetText("Plate/Found", "island.found", found, chests)
    screen:Toast(found == chests and "island.done" or "island.chest")
    LuaTools.PlaySound(found == chests and "win" or "coin")
  end

  -- The island calls this global table.
  AdventureIsland = {
    AddAdventureClick = screen:WhileOpen(function(id)
      if chosen then chosen.spriteRenderer.color = PLAIN end
      chosen = cells[id]
      chosen.spriteRenderer.color = CHOSEN
      walk(space, chosen.transform.position, screen:WhileOpen(function() dig(chosen) end))
    end),
  }

  screen:OnToggle("Plate/Follow", true, function(follows)
    if follows then space:FollowTarget() else space:DisableFollowTarget() end
  end)
end

return Island
