#pragma once

#include <string>

#include "platform/input/input.h"
#include "platform/scene/scene_object.h"

namespace velkor {

/// Posts input as a player would make it. Its described members are what player.lua builds on.
class PlayerHands : public Object {
 public:
  static void Describe(TypeBuilder<PlayerHands>& type);

 private:
  /// Finger 0 is the mouse.
  template <Input::PointerEvent::Action action>
  static void Point(Vector2 position, int finger);
  static void SetKey(Key key, bool isDown);
  static void Type(const std::string& text);
  static void TurnWheel(float notches);

  /// The middle of a canvas element or of a collider, else the object's position.
  static Vector2 ScreenPointOf(SceneObject& object);
  /// Through the camera that picks, or else draws, this layer.
  static Vector2 Project(Vector3 world, std::optional<int> layer);
};

}  // namespace velkor
