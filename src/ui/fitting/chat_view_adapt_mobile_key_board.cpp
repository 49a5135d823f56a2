/*
 * Moves a panel to make room for the on-screen keyboard while a chat input field is being edited.
 * As long as the field is focused, OnFrame compares the keyboard's height with the field's bottom
 * edge and shifts the panel when the keyboard reaches higher. When editing ends, the panel returns
 * to the position recorded in OnStart, normally after a short wait in which a tap on the send
 * button can still count.
 */
#include "ui/fitting/chat_view_adapt_mobile_key_board.h"

#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/pointer/pointer_router.h"
#include "platform/canvas/screen_points.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"
#include "platform/scene/device.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

/// Pixels of the keyboard's reported height that cover nothing.
constexpr float kKeyboardAllowance = 170;
constexpr int kSettleFrames = 4;

}  // namespace

void ChatViewAdaptMobileKeyBoard::Describe(TypeBuilder<ChatViewAdaptMobileKeyBoard>& type) {
  type.Base<Component>()
      .Field<&ChatViewAdaptMobileKeyBoard::inputField>("_inputField", Stored)
      .Field<&ChatViewAdaptMobileKeyBoard::adaptPanelRt>("adaptPanelRt", Stored)
      .Field<&ChatViewAdaptMobileKeyBoard::sendBtn>("sendBtn", Stored);
}

Ref<ChatViewAdaptMobileKeyBoard> ChatViewAdaptMobileKeyBoard::Create(SceneObject& attachRoot,
                                                                     InputField& inputField) {
  const auto adapter = attachRoot.AddComponent<ChatViewAdaptMobileKeyBoard>();
  // OnStart subscribes to this field's event, so it must be set before that runs.
  adapter->inputField = inputField;
  return adapter;
}

int ChatViewAdaptMobileKeyBoard::GetKeyboardHeightIOS() {
  return World::Get<Device>().softKeyboardHeight;
}

void ChatViewAdaptMobileKeyBoard::OnStart() {
  if (!adaptPanelRt) adaptPanelRt = Owner().GetRectTransform();
  panelOrigin = adaptPanelRt->AnchoredPosition();
  inputField->onEndEdit.Subscribe(*this, [this](const std::string&) {
    // With the object inactive, the panel is put back directly, without the routine's wait or its
    // click on send.
    if (Owner().IsActiveInScene()) {
      StartRoutine(FinishEditing());
    } else {
      adaptPanelRt->SetAnchoredPosition(panelOrigin);
    }
  });
}

void ChatViewAdaptMobileKeyBoard::OnFrame() {
  if (!inputField || !inputField->IsFocused()) {
    // Forgets the height, so that the next focus measures again even if the keyboard is as high as
    // before.
    lastKeyboardHeight = 0;
    return;
  }
  const Device& device = World::Get<Device>();
  const float pixels = device.softKeyboardHeight - kKeyboardAllowance;
  if (std::exchange(lastKeyboardHeight, pixels) == pixels) return;

  const float canvasHeight =
      GetComponentInParent<CanvasScaler>()->Owner().GetRectTransform().Size().y;
  // Converts pixels to canvas units: 1000 pixels on a screen 2000 high, with a canvas 1000 high,
  // make 500.
  const float keyboard = pixels * canvasHeight / device.height;
  const RectTransform& input = inputField->Owner().GetRectTransform();
  const Vector2 onScreen =
      ScreenPoints::FromWorld(input.Position(), ScreenPoints::CameraOf(input.Owner()));
  const float bottom = onScreen.y - input.Size().y / 2;
  Log::Error("{}    {}", FormatNumber(keyboard), FormatNumber(bottom));
  if (keyboard > bottom) adaptPanelRt->SetAnchoredPosition({0, keyboard - bottom});
}

Routine ChatViewAdaptMobileKeyBoard::FinishEditing() {
  for (int frame = 0; frame < kSettleFrames; ++frame) {
    co_await NextFrame();
  }
  // Ending the edit by selecting the send button counts as pressing it.
  if (sendBtn && PointerRouter::Selected().Get() == &sendBtn->Owner()) sendBtn->Click();
  adaptPanelRt->SetAnchoredPosition(panelOrigin);
}

}  // namespace velkor
