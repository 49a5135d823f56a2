-- Skeletons on the canvas: dressing, swapping, and speech bubbles.

local PageKit = require "widgets/page_kit"

local CrewPage = { template = "CrewPage" }

local OUTFITS = { "CFBAG", "EBDFC", "GCFDB", "AAAAA" }
local GUESTS = { "witch", "brute", "gunner", "captain" }

local function cycle(list)
  local index = 0
  return function()
    index = index % #list + 1
    return list[index]
  end
end

--- The two lines are said at `start` and four seconds later.
local function speak(page, figure, character, start)
  local speech = page:Add("Widgets", "Speech"):Find(".", UITalkMessage)
  local key = "widgets.talk." .. figure
  speech:SetData(Localization.Get(key), "Crew", character .. "_portrait", "#3b2a24")
  speech:FollowTarget(page:Find(figure .. "/Head"), { 0, 0, 0 })
  speech:TalkMore({ start, start + 4 }, { Localization.Get(key .. 1), Localization.Get(key .. 2) },
    { 3.5, 3 })
  return speech
end

function CrewPage.Open(page)
  local nextOutfit, nextGuest = cycle(OUTFITS), cycle(GUESTS)
  local guest, speeches = "captain", {}
  local recruit = page:Find("Recruit", SkeletonGraphic)

  local function talk()
    for _, speech in ipairs(speeches) do
      if IsAlive(speech) then speech:DelayDestroy(0) end
    end
    speeches = { speak(page, "Guest", guest, 0), speak(page, "Recruit", "sailor", 1) }
  end
  PageKit.AddAction(page, "dress", function() LuaTools.SkeletonChangeDress(recruit, nextOutfit()) end)
  PageKit.AddAction(page, "salute", function()
    LuaTools.SpineGraphicSetAnimation(recruit, 0, "wave", false)
  end)
  PageKit.AddAction(page, "talk", talk)
  PageKit.AddAction(page, "guest", function()
    guest = nextGuest()
    LuaTools.SpineGraphicLoadAsset(page:Find("Guest", SkeletonGraphic), "Crew", guest)
    talk()
  end)
  talk()
end

return CrewPage
