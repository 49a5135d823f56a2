#pragma once

#include <bitset>
#include <cstdint>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/vector.h"
#include "platform/input/key.h"
#include "platform/scene/world.h"

// Positions are screen pixels from the lower left corner.

namespace velkor {

class TypeRegistry;

enum class TouchPhase { Began, Moved, Stationary, Ended };
void Describe(TypeBuilder<TouchPhase>& type);

/// A finger on the screen, or the mouse with its button held. It is seen for at least two frames:
/// the one in which it begins and the one in which it ends.
struct Touch {
  static void Describe(TypeBuilder<Touch>& type);

  int finger = 0;  ///< The lowest index that was free when it began.
  Vector2 position;
  Vector2 delta;  ///< Since the previous frame.
  TouchPhase phase = TouchPhase::Began;
};

/// What a text field takes: either typed text or the press or repeat of a key.
struct Keystroke {
  Key key = Key::None;
  std::string text;
};

/// What the player is doing in this frame. The window and the tests post events to its one queue,
/// which it works off at the start of each frame. An event that would hide an earlier one, such as
/// a release right after its press, waits for the next frame.
class Input final : public FrameService {
 public:
  static void Describe(TypeBuilder<Input>& type);

  /// The source of the mouse's events. Any other number names a finger while it is down.
  static constexpr int64_t kMouse = -1;

  struct PointerEvent {
    enum Action { Press, Move, Release };

    Action action;
    Vector2 position;
    int64_t source = kMouse;
  };
  struct KeyEvent {
    Key key;
    bool isDown;  ///< For a key that is held already, a repeat.
  };
  struct TextEvent {
    std::string text;
  };
  struct WheelEvent {
    float notches;
  };
  using RawEvent = std::variant<PointerEvent, KeyEvent, TextEvent, WheelEvent>;

  static void Post(RawEvent event);

  /// In the order in which they began.
  static const std::vector<Touch>& Touches() { return Self().touches; }
  /// Whether any touch began in this frame.
  static bool WasPressed();
  /// Whether any touch is on the screen and not ending.
  static bool IsPressed();
  /// Where the mouse or a finger was last.
  static Vector2 PointerPosition() { return Self().pointerPosition; }
  /// Whether the mouse was the last to move, and so points at something without being pressed.
  static bool CanHover() { return Self().canHover; }
  /// Notches turned in this frame; away from the player is positive.
  static float Wheel() { return Self().wheel; }

  static bool IsKeyHeld(Key key);
  static bool IsAnyKeyHeld() { return !Self().typist && Self().heldKeys.any(); }
  /// Whether it went down in this frame.
  static bool WasKeyPressed(Key key);
  /// This frame's, in order.
  static const std::vector<Keystroke>& Keystrokes() { return Self().keystrokes; }
  /// While someone takes text, keys are keystrokes only: none counts as pressed or held.
  static void SetTypist(Ref<Object> typist) { Self().typist = typist; }

  void OnPhase(Phase phase) override;

  /// While it is set, no touch begins: each press calls this instead.
  std::function<void()> takePress;

 private:
  static Input& Self() { return World::Get<Input>(); }

  void ForgetLastFrame();
  // Each answers false for an event that has to wait.
  bool Apply(const PointerEvent& event);
  bool Apply(const KeyEvent& event);
  bool Apply(const TextEvent& event);
  bool Apply(const WheelEvent& event);
  int FreeFinger() const;

  std::deque<RawEvent> queue;
  std::vector<Touch> touches;
  std::vector<int64_t> sources;  ///< One for each touch.
  Vector2 pointerPosition;
  bool canHover = false;
  float wheel = 0;
  std::bitset<kKeyCount> heldKeys;
  std::bitset<kKeyCount> pressedKeys;
  std::vector<Keystroke> keystrokes;
  Ref<Object> typist;
};

void RegisterInputTypes(TypeRegistry& registry);

}  // namespace velkor
