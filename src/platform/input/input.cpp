/*
 * Queues raw input events and turns them into the state that the game reads during one frame. In
 * the input phase, OnPhase clears what belonged to the last frame and applies events in order
 * until an Apply answers false; that event and those behind it stay for the next frame. `touches`
 * and `sources` run in parallel, so an entry is added to or erased from both at the same index.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace velkor {
namespace {

/// A script may pass any number as a key.
size_t IndexOf(Key key) {
  const auto index = static_cast<size_t>(key);
  // Index 0 is Key::None. A negative key turns into a huge number here and so ends up there too.
  return index < kKeyCount ? index : 0;
}

}  // namespace

void Input::Post(RawEvent event) {
  Self().queue.push_back(std::move(event));
}

bool Input::WasPressed() {
  return std::ranges::count(Touches(), TouchPhase::Began, &Touch::phase) > 0;
}

bool Input::IsPressed() {
  return std::ranges::any_of(Touches(),
                             [](const Touch& touch) { return touch.phase != TouchPhase::Ended; });
}

bool Input::IsKeyHeld(Key key) {
  return !Self().typist && Self().heldKeys[IndexOf(key)];
}

bool Input::WasKeyPressed(Key key) {
  // No test for a typist is needed, since Apply marks no key as pressed while there is one.
  return Self().pressedKeys[IndexOf(key)];
}

void Input::OnPhase(Phase phase) {
  if (phase != Phase::Input) return;
  ForgetLastFrame();
  const auto apply = [this](const auto& event) { return Apply(event); };
  // Stopping at the first refusal keeps the order. If a press and its release arrive together, the
  // release stays in front and is applied in the next frame, when the touch is Stationary.
  while (!queue.empty() && std::visit(apply, queue.front()))
    queue.pop_front();
}

void Input::ForgetLastFrame() {
  // Going backwards, an erased entry does not shift those still to be visited.
  for (int i = std::ssize(touches) - 1; i >= 0; --i) {
    if (touches[i].phase == TouchPhase::Ended) {
      touches.erase(touches.begin() + i);
      sources.erase(sources.begin() + i);
    } else {
      touches[i].phase = TouchPhase::Stationary;
      touches[i].delta = {};
    }
  }
  wheel = 0;
  pressedKeys.reset();
  keystrokes.clear();
}

bool Input::Apply(const PointerEvent& event) {
  // The answer is true so that the event is dropped; false would hold up the queue forever.
  if (!Vector3(event.position).IsFinite()) return true;
  if (takePress && event.action == PointerEvent::Press) {
    std::function{takePress}();  // A copy, since it may clear itself.
    return true;
  }

  const auto source = std::ranges::find(sources, event.source);
  if (source != sources.end()) {
    Touch& touch = touches[source - sources.begin()];
    // A touch that ended in this frame also blocks its source, so a new press waits until the old
    // touch is erased.
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended) return false;
    if (event.position != touch.position) touch.phase = TouchPhase::Moved;
    if (event.action == PointerEvent::Release) touch.phase = TouchPhase::Ended;
    // Several moves add up: from 10 to 15 to 18 gives 8. The old position is needed, so it is
    // replaced afterwards.
    touch.delta += event.position - touch.position;
    touch.position = event.position;
  } else if (event.action == PointerEvent::Press) {
    touches.push_back({FreeFinger(), event.position, {}, TouchPhase::Began});
    sources.push_back(event.source);
  }
  pointerPosition = event.position;
  canHover = event.source == kMouse;
  return true;
}

bool Input::Apply(const KeyEvent& event) {
  const size_t index = IndexOf(event.key);
  if (index == 0) return true;
  if (!event.isDown && pressedKeys[index]) return false;

  if (event.isDown) {
    // A repeat finds the key held already and adds a keystroke, but no new press.
    if (!heldKeys[index] && !typist) pressedKeys.set(index);
    keystrokes.push_back({event.key, ""});
  }
  heldKeys[index] = event.isDown;
  return true;
}

bool Input::Apply(const TextEvent& event) {
  keystrokes.push_back({Key::None, event.text});
  return true;
}

bool Input::Apply(const WheelEvent& event) {
  if (std::isfinite(event.notches)) wheel += event.notches;
  return true;
}

int Input::FreeFinger() const {
  int finger = 0;
  // With fingers 0 and 2 in use, the result is 1.
  while (std::ranges::count(touches, finger, &Touch::finger) > 0)
    ++finger;
  return finger;
}

}  // namespace velkor
