/*
 * Describes the input types to the type registry, giving the names of enum values and the members
 * marked as Scripted. Each Describe fills the builder of one type, and RegisterInputTypes adds the
 * four types together.
 */
#include "platform/core/type_builder.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"

namespace velkor {

void Describe(TypeBuilder<Key>& type) {
  // clang-format off
  static constexpr const char* kNames[] = {
      "None", "Escape", "Enter", "Backspace", "Delete", "Tab", "Space", "Left", "Right", "Up",
      "Down", "Home", "End", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N",
      "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
  // clang-format on
  static_assert(std::size(kNames) == kKeyCount);
  // Each name is matched to a key by position, so `kNames` has to keep the order of Key. The
  // assertion notices a missing name, but not two that are swapped.
  for (int i = 0; i < kKeyCount; ++i)
    type.Value(kNames[i], static_cast<Key>(i));
}

void Describe(TypeBuilder<TouchPhase>& type) {
  type.Value("Began", TouchPhase::Began)
      .Value("Moved", TouchPhase::Moved)
      .Value("Stationary", TouchPhase::Stationary)
      .Value("Ended", TouchPhase::Ended);
}

void Touch::Describe(TypeBuilder<Touch>& type) {
  type.Field<&Touch::finger>("finger", Scripted)
      .Field<&Touch::position>("position", Scripted)
      .Field<&Touch::delta>("delta", Scripted)
      .Field<&Touch::phase>("phase", Scripted);
}

void Input::Describe(TypeBuilder<Input>& type) {
  // The members are bound to Input's static functions. Those not listed, such as Post, CanHover
  // and Keystrokes, are not described here.
  type.Property<&Input::Touches>("touches", Scripted)
      .Property<&Input::WasPressed>("wasPressed", Scripted)
      .Property<&Input::IsPressed>("isPressed", Scripted)
      .Property<&Input::PointerPosition>("pointerPosition", Scripted)
      .Property<&Input::Wheel>("wheel", Scripted)
      .Method<&Input::IsKeyHeld>("IsKeyHeld", Scripted)
      .Method<&Input::WasKeyPressed>("WasKeyPressed", Scripted);
}

void RegisterInputTypes(TypeRegistry& registry) {
  registry.Add<Key, TouchPhase, Touch, Input>();
}

}  // namespace velkor
