-- A log of 100,000 rows and a long shelf, each made of a handful of recycled items.

local PageKit = require "widgets/page_kit"

local ListsPage = { template = "ListsPage" }

local DAYS = 100000
local ROW_HEIGHT, ROWS_IN_VIEW = 48, 5
local ENTRIES = { "anchor", "fish", "skull", "chest", "compass", "wrench", "mug" }

local function fillRow(index, row)
  local parts = row.sceneObject:GetComponent(UIBox)
  local entry = ENTRIES[index % #ENTRIES + 1]
  parts:GetImage(0).sprite = LoadTools.LoadSprite("Common", "icon_" .. entry)
  parts:GetText(0).text = Localization.Format("widgets.day", { index + 1 })
  parts:GetText(1).text = Localization.Get("widgets.log." .. entry)
end

function ListsPage.Open(page)
  local log = page:Find("Log", YarlVertialScroll)
  log.renderHandler = fillRow
  log:SetCount(DAYS)
  PageKit.FillShelf(page)

  local function jumpTo(row)
    Tweens.Kill(log)
    log:SwitchPosition({ 0, row * ROW_HEIGHT })
    log:Refresh()
  end
  PageKit.AddAction(page, "first", function() jumpTo(0) end)
  PageKit.AddAction(page, "glide", function()
    Tweens.Kill(log)
    log:Scroll(log.content.anchoredPosition + Vector2(0, 20 * ROW_HEIGHT), 1)
  end)
  PageKit.AddAction(page, "last", function() jumpTo(DAYS - ROWS_IN_VIEW) end)
end

return ListsPage
