/*
 * Hooks a validator into the input field that decides on each typed character.
 */
#include "ui/pointer/input_field_limit.h"

#include <algorithm>

#include "platform/canvas/controls/input_field.h"
#include "platform/core/characters.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"

namespace velkor {

void InputFieldLimit::Describe(TypeBuilder<InputFieldLimit>& type) {
  type.Base<Component>().Field<&InputFieldLimit::limit>("limit", Stored);
}

void InputFieldLimit::OnStart() {
  GetComponent<InputField>()->AddValidator(
      [self = Ref<InputFieldLimit>(*this)](std::string text, int, std::string character) {
        // The validator holds a reference that it checks, and once the component is gone it lets
        // characters through unchanged.
        if (!self) return character;
        // With a limit of 6, a text of 5 bytes still accepts a character of three and ends at 8.
        const bool isFull = self->limit != 0 && std::ssize(text) >= self->limit;
        const bool isBarred = std::ranges::any_of(DecodeUtf8(character), IsPunctuationOrSpace);
        return isFull || isBarred ? std::string() : character;
      });
}

}  // namespace velkor
