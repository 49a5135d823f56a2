-- A chat whose lines mix text with still and animated faces, under either renderer.

local PageKit = require "widgets/page_kit"

local ChatPage = { template = "ChatPage" }

local FACES = { "smile", "wink", "laugh", "angry", "pirate" }
local MAX_LINES = 50

local function addLine(page, key, ...)
  local lines = page:Find("Lines/Content").transform
  if lines.childCount >= MAX_LINES then lines:GetChild(0).sceneObject:Destroy() end
  page:Add("Widgets", "ChatLine", "Lines/Content"):SetText(".", key, ...)
  page:Find("Lines", ScrollView).normalizedPosition = { 0, 0 }
end

function ChatPage.Open(page)
  local input = page:Find("Message", InputField)
  local function send()
    if input.text == "" then return end
    addLine(page, "widgets.chat.you", input.text)
    input.text = ""
  end
  PageKit.AddAction(page, "send", send)
  input.onEndEdit:AddListener(function()
    if not Input.isPressed then send() end
  end)

  for _, face in ipairs(FACES) do
    local button = page:Add("Common", "RoundButton", "Faces")
    button.object.name = "Face_" .. face
    button.object.transform.sizeDelta = { 64, 64 }
    button:SetSprite("Icon", "emote_" .. face)
    button:OnClick(".", function() input.text = input.text .. "[#" .. face .. "]" end)
  end
  page:OnToggle("Batch", false, function(isOn)
    page:Find("Lines", InlineManager).RenderType =
      isOn and EmojiRenderType.RenderGroup or EmojiRenderType.RenderUnit
  end)
  for line = 1, 4 do
    addLine(page, "widgets.chat." .. line)
  end
end

return ChatPage
