-- Materials, render queues and a camera effect, on the scene behind the interface.

local PageKit = require "widgets/page_kit"
local View = require "shell/view"

local IslandPage = { template = "Page", showsScene = true }

local BEHIND_CREW, BEFORE_CREW = 2900, 3100

function IslandPage.Open(page, screen)
  local island = View.Of(screen.showroom)
  local town, chest = island:Find("Town").transform, island:Find("Chest")
  local tavern = island:Find("Town/Tavern")
  local function setRuined(isOn)
    LuaTools.GrayCity(town, isOn and "Widgets" or "Models", isOn and "ruined" or "palette")
  end
  local function setHaunted(isOn)
    if isOn then
      LuaTools.AddMaterial(tavern.transform, "Widgets", "haunted")
    else
      local renderer = tavern:GetComponent(MeshRenderer)
      renderer.materials = { renderer.materials[1] }
    end
  end
  local function setChestInFront(isOn)
    LuaTools.SetRenderQueue(chest, isOn and BEFORE_CREW or BEHIND_CREW)
  end
  local function setFaded(isOn)
    LuaTools.GetSpaceCamera():GetComponent(TestRenderImage).enabled = isOn
  end

  local switches =
    { { "ruin", setRuined }, { "haunt", setHaunted }, { "chest", setChestInFront }, { "fade", setFaded } }
  for _, switch in ipairs(switches) do
    switch[2](false)
    PageKit.AddSwitch(page, table.unpack(switch))
  end
end

return IslandPage
