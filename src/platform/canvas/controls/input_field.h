#pragma once

#include <functional>
#include <string>

#include "platform/canvas/controls/control.h"
#include "platform/core/event.h"
#include "platform/input/key.h"
#include "platform/scene/bound_call.h"

namespace velkor {

class Text;

/// One line of text that the player edits. A click starts the editing; Enter, Escape or a press
/// elsewhere ends it. Indices and limits count characters.
class InputField : public Control, public ClickHandler {
 public:
  static void Describe(TypeBuilder<InputField>& type);

  /// Answers what to insert for a typed character; nothing refuses it.
  using Validator = std::function<std::string(std::string text, int index, std::string character)>;

  std::string GetText() const;
  /// Cuts it to the limit, but asks no validator.
  void SetText(const std::string& value);

  /// All are asked about each typed character, in order, and the last one's answer decides.
  void AddValidator(Validator validator);

  /// Whether it takes keystrokes.
  bool IsFocused() const { return isFocused; }
  void Focus();
  void EndEditing();

  void OnPointerClick(const PointerEventData& data) override;
  void OnDeselect() override { EndEditing(); }

  Ref<Text> textComponent;   ///< Shows as much around the caret as fits its rectangle.
  Ref<Graphic> placeholder;  ///< Seen while the text is empty.
  int characterLimit = 0;    ///< 0 is none.
  bool isPassword = false;

  std::vector<BoundCall> changeCalls;
  std::vector<BoundCall> endEditCalls;
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnLateFrame() override;

  void Type(char32_t character);
  void Press(Key key);
  void Replace(size_t from, size_t count, const std::u32string& with);

  void Show();
  void ShowWindow();
  void ShowCaret();
  /// In the text component's space: the left edge of each character, and the end.
  std::vector<float> Cursors(const std::u32string& characters) const;

  std::u32string text;
  std::vector<Validator> validators;
  bool isFocused = false;
  size_t caretIndex = 0;
  float blinkStart = 0;

  std::u32string shown;   ///< The part that fits, masked if need be.
  size_t firstShown = 0;  ///< Its index in the text.
  float widthSeen = 0;
  Ref<Graphic> caret;  ///< Exists while it is focused.
};

}  // namespace velkor
