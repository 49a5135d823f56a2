/*
 * Turns first-finger gestures into calls of the drawing hooks while the component is enabled. The
 * base never sets startDrag; a subclass does so, usually from On_DragStart, and from then on each
 * drag step is projected onto the sea and passed to DrawTowards. Lifting the finger, exceeding
 * maxPointNum or disabling the component clears the flag.
 */
#include "sea/map/route/player_ship_drag_base.h"

#include "platform/core/type_builder.h"
#include "platform/gesture/gestures.h"
#include "platform/render/camera.h"
#include "sea/map/battle_map.h"
#include "sea/map/route/battle_map_ship_drag_line.h"
#include "sea/map/sea_space.h"

namespace velkor {
namespace {

/// Farther than this from the sea's centre, a finger is on the horizon of a tilted view.
constexpr float kFarthestTouch = 1000;

}  // namespace

void PlayerShipDragBase::Describe(TypeBuilder<PlayerShipDragBase>& type) {
  type.Base<Component>()
      .Field<&PlayerShipDragBase::touch>("touch", Stored)
      .Field<&PlayerShipDragBase::customLine>("customLine", Stored)
      .Field<&PlayerShipDragBase::maxPointNum>("maxPointNum", Stored);
}

void PlayerShipDragBase::OnEnable() {
  Gestures& gestures = Gestures::Get();
  // A lambda, unlike the other three, because the hook is to see no other fingers and no drags
  // that began on nothing.
  gestures.onDragStart.Subscribe(*this, [this](const Gesture& gesture) {
    if (gesture.finger == 0 && gesture.picked) On_DragStart(gesture);
  });
  gestures.onDrag.Subscribe(*this, &PlayerShipDragBase::On_Drag);
  gestures.onDragEnd.Subscribe(*this, &PlayerShipDragBase::On_DragEnd);
  gestures.onTap.Subscribe(*this, &PlayerShipDragBase::On_SimpleTap);
}

void PlayerShipDragBase::OnDisable() {
  // Without this, a drawing cut short by disabling would resume at the first drag after enabling.
  startDrag = false;
  Gestures& gestures = Gestures::Get();
  gestures.onDragStart.Unsubscribe(*this);
  gestures.onDrag.Unsubscribe(*this);
  gestures.onDragEnd.Unsubscribe(*this);
  gestures.onTap.Unsubscribe(*this);
}

Ref<Camera> PlayerShipDragBase::TouchCamera() const {
  return BattleMap::instance->cameraSea;
}

Vector3 PlayerShipDragBase::GetTouchToWorldPoint(Vector2 screenPosition) const {
  return ScreenToSea(*TouchCamera(), screenPosition);
}

void PlayerShipDragBase::On_Drag(const Gesture& gesture) {
  if (!startDrag || gesture.finger != 0 || !TouchCamera()) return;
  const Vector3 seaPoint = GetTouchToWorldPoint(gesture.position);
  // A point too far off is skipped without ending the drawing, which goes on once the finger is
  // back on nearer sea.
  if (seaPoint.Length() < kFarthestTouch) DrawTowards(seaPoint);
  // Counted after the point is drawn: with a limit of 1000, the step that brings the route to 1001
  // is the last.
  if (PointCount() > maxPointNum) startDrag = false;
}

void PlayerShipDragBase::On_DragEnd(const Gesture& gesture) {
  if (gesture.finger == 0) startDrag = false;
}

}  // namespace velkor
