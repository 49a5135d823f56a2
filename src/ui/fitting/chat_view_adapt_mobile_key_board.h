#pragma once

#include "platform/core/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace velkor {

class Button;
class InputField;

/// Lifts a chat panel clear of the soft keyboard while its input field is being edited.
class ChatViewAdaptMobileKeyBoard : public Component {
 public:
  static void Describe(TypeBuilder<ChatViewAdaptMobileKeyBoard>& type);

  static Ref<ChatViewAdaptMobileKeyBoard> Create(SceneObject& attachRoot, InputField& inputField);
  /// Pixels.
  static int GetKeyboardHeightIOS();

  Ref<InputField> inputField;
  Ref<RectTransform> adaptPanelRt;  ///< The panel that moves.
  Ref<Button> sendBtn;

 private:
  void OnStart() override;
  void OnFrame() override;
  /// The panel stays put for a few frames, so that a tap on Send is not lost as it moves.
  Routine FinishEditing();

  float lastKeyboardHeight = 0;
  Vector2 panelOrigin;
};

}  // namespace velkor
