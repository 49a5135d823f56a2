/*
 * Turns a player's actions into raw input events and runs one fixed step of the current world
 * after each event, so that no two share a frame. A tap thus takes two frames and a drag three.
 */
#pragma once

#include <string>

#include "platform/input/input.h"

// What a player does, for tests. Each call runs the frames that it takes.

namespace velkor::player {

inline void Post(Input::RawEvent event) {
  Input::Post(std::move(event));
  World::Current().Step(Time::kFixedStep);
}

inline void Press(Vector2 at, int64_t source = Input::kMouse) {
  Post(Input::PointerEvent{Input::PointerEvent::Press, at, source});
}
inline void Move(Vector2 to, int64_t source = Input::kMouse) {
  Post(Input::PointerEvent{Input::PointerEvent::Move, to, source});
}
inline void Release(Vector2 at, int64_t source = Input::kMouse) {
  Post(Input::PointerEvent{Input::PointerEvent::Release, at, source});
}

inline void Tap(Vector2 at) {
  Press(at);
  Release(at);
}
inline void Drag(Vector2 from, Vector2 to) {
  Press(from);
  Move(to);
  Release(to);
}
// The wheel event is given no position, so the pointer has to be moved to `at` first.
inline void TurnWheel(Vector2 at, float notches) {
  Move(at);
  Post(Input::WheelEvent{notches});
}

inline void Type(const std::string& text) {
  Post(Input::TextEvent{text});
}
inline void PressKey(Key key) {
  Post(Input::KeyEvent{key, true});
  Post(Input::KeyEvent{key, false});
}

}  // namespace velkor::player
