/*
 * Lets a script act as the player: it posts pointer, key, text and wheel events to Input and works
 * out where on the screen to aim. ScreenPointOf handles canvas elements itself and leaves other
 * objects to Project; either result can be given to the pointer methods. Describe makes them
 * callable from Lua.
 */
#include "tools/scenario/player_hands.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/screen_points.h"
#include "platform/core/type_builder.h"
#include "platform/gesture/gestures.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace velkor {

// The action is a template argument so that Describe can bind this one function under three script
// names.
template <Input::PointerEvent::Action action>
void PlayerHands::Point(Vector2 position, int finger) {
  Input::Post(Input::PointerEvent{action, position, finger == 0 ? Input::kMouse : finger});
}

void PlayerHands::SetKey(Key key, bool isDown) {
  Input::Post(Input::KeyEvent{key, isDown});
}

void PlayerHands::Type(const std::string& text) {
  Input::Post(Input::TextEvent{text});
}

void PlayerHands::TurnWheel(float notches) {
  Input::Post(Input::WheelEvent{notches});
}

Vector2 PlayerHands::ScreenPointOf(SceneObject& object) {
  // Throws instead of returning a point at which the player would see nothing.
  if (!object.IsActiveInScene()) throw Error("{} is hidden", object.Path());

  const RectTransform* rect = object.GetTransform().AsRect();
  if (rect && object.GetComponentInParent<Canvas>()) {
    // Brings the canvases up to date before the rectangle is read, as the script may have changed
    // something since the last frame.
    Canvas::UpdateAll();
    // Taken from the rectangle, since the transform's own position need not be its middle.
    const Vector3 middle = rect->TransformPoint(Vector3(rect->GetRect().Center()));
    return ScreenPoints::FromWorld(middle, ScreenPoints::CameraOf(object));
  }
  const Ref<Collider> collider = object.GetComponent<Collider>();
  return Project(collider ? collider->WorldBounds().Center() : object.GetTransform().Position(),
                 object.Layer());
}

Vector2 PlayerHands::Project(Vector3 world, std::optional<int> layer) {
  // Picking cameras are tried before all cameras, and the first match wins. Without a layer the
  // first camera found is used, whatever it draws.
  for (const auto& cameras : {Gestures::Get().PickingCameras(), Camera::All()}) {
    for (const Ref<Camera> camera : cameras) {
      if (!layer || camera->layers.Contains(*layer)) return camera->WorldToScreenPoint(world).XY();
    }
  }
  throw Error("no camera sees that");
}

void PlayerHands::Describe(TypeBuilder<PlayerHands>& type) {
  using Pointer = Input::PointerEvent;
  type.Base<Object>()
      .Method<&PlayerHands::Point<Pointer::Press>>("Press", Scripted)
      .Method<&PlayerHands::Point<Pointer::Move>>("Move", Scripted)
      .Method<&PlayerHands::Point<Pointer::Release>>("Release", Scripted)
      .Method<&PlayerHands::SetKey>("SetKey", Scripted)
      .Method<&PlayerHands::Type>("Type", Scripted)
      .Method<&PlayerHands::TurnWheel>("TurnWheel", Scripted)
      .Method<&PlayerHands::ScreenPointOf>("ScreenPointOf", Scripted)
      .Method<&PlayerHands::Project>("Project", Scripted);
}

}  // namespace velkor
