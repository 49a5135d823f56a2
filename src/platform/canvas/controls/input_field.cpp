/*
 * Turns keystrokes into edits of a line of text while the field is focused. OnFrame passes
 * characters to Type and keys to Press, and both change the text through Replace, as SetText does,
 * so the caret, the display and the change events stay in step. The text is held as UTF-32, so one
 * index is one code point, and becomes UTF-8 at the interface.
 */
#include "platform/canvas/controls/input_field.h"

#include "platform/canvas/controls/raise.h"
#include "platform/canvas/pointer/pointer_router.h"
#include "platform/core/text.h"
#include "platform/input/input.h"

namespace velkor {

std::string InputField::GetText() const {
  return EncodeUtf8(text);
}

void InputField::SetText(const std::string& value) {
  std::u32string characters = DecodeUtf8(value);
  if (characterLimit > 0 && std::ssize(characters) > characterLimit)
    characters.resize(characterLimit);
  // Compared after the cut: with a limit of 3, setting "abcd" over "abc" changes nothing and
  // raises nothing.
  if (characters != text) Replace(0, text.size(), characters);
}

void InputField::AddValidator(Validator validator) {
  // An empty function is left out, because calling it would throw.
  if (validator) validators.push_back(std::move(validator));
}

void InputField::Focus() {
  if (isFocused || !IsInteractive()) return;
  // Selecting comes first. A field that loses the selection ends its editing and sets the typist
  // to null, which must not happen after this field has become the typist.
  PointerRouter::Select(*this);
  Input::SetTypist(*this);
  isFocused = true;
  caretIndex = text.size();
  Show();
}

void InputField::EndEditing() {
  // Clearing the flag first means one end event per edit, even if a listener ends the editing
  // again or disables the field.
  if (!std::exchange(isFocused, false)) return;
  Input::SetTypist(nullptr);
  Show();
  RaiseWith(endEditCalls, onEndEdit, GetText());
}

void InputField::OnEnable() {
  Control::OnEnable();
  Show();
}

void InputField::OnDisable() {
  Control::OnDisable();
  EndEditing();
}

void InputField::OnFrame() {
  if (isFocused && !IsInteractive()) EndEditing();

  for (const Keystroke& stroke : Input::Keystrokes()) {
    for (const char32_t character : DecodeUtf8(stroke.text)) {
      // Checked for each character, as a validator or listener may end the editing midway; the
      // rest is then dropped.
      if (isFocused) Type(character);
    }
    if (isFocused) Press(stroke.key);
  }
}

void InputField::Type(char32_t character) {
  const bool isControlCode = character < U' ' || character == U'\x7f';
  if (isControlCode) return;

  const std::string typed = EncodeUtf8({&character, 1});
  std::string accepted = typed;
  // Walks a copy, so a validator may add another. Each gets the character as typed, not the
  // previous answer.
  for (const Validator& validator : std::vector(validators)) {
    accepted = validator(GetText(), static_cast<int>(caretIndex), typed);
  }

  const std::u32string added = DecodeUtf8(accepted);
  // An answer of several characters goes in whole or not at all: with 9 of 10 used, "ab" is
  // refused.
  const bool fits = characterLimit <= 0 || std::ssize(text) + std::ssize(added) <= characterLimit;
  if (!added.empty() && fits) Replace(caretIndex, 0, added);
}

void InputField::Press(Key key) {
  const bool isAtStart = caretIndex == 0;
  const bool isAtEnd = caretIndex == text.size();

  if (key == Key::Enter || key == Key::Escape) EndEditing();
  // Replace puts the caret where the removed character began, so it needs no step back here.
  if (key == Key::Backspace && !isAtStart) Replace(caretIndex - 1, 1, {});
  if (key == Key::Delete && !isAtEnd) Replace(caretIndex, 1, {});
  if (key == Key::Left && !isAtStart) --caretIndex;
  if (key == Key::Right && !isAtEnd) ++caretIndex;
  if (key == Key::Home) caretIndex = 0;
  if (key == Key::End) caretIndex = text.size();
  Show();
}

// `from` must not exceed the length, or the string throws. Replacing two characters at 1 in "abcd"
// with "X" gives "aXd" and the caret at 2.
void InputField::Replace(size_t from, size_t count, const std::u32string& with) {
  text.replace(from, count, with);
  caretIndex = from + with.size();
  // Text set before the field is awake is kept silently; OnEnable shows it later.
  if (!IsAwake()) return;
  Show();
  RaiseWith(changeCalls, onValueChanged, GetText());
}

}  // namespace velkor
