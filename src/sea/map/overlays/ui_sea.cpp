/*
 * Keeps an arrow on the edge of the view, turned towards the player's ship, and hides it while the
 * ship is on the screen. `OnFrame` passes the ship's position to `CalculateArrowPos`, which casts
 * a line against the frame's colliders to find the arrow's place. Without a battle map or a ship
 * the arrow is left as it was.
 */
#include "sea/map/overlays/ui_sea.h"

#include "platform/core/type_builder.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/device.h"
#include "platform/scene/world.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/map/battle_map.h"

namespace velkor {
namespace {

constexpr float kSmoothTime = 0.015f;
/// World units out from which the frame is approached; much more would cost the hit its precision.
constexpr float kBeyondFrame = 1000;

bool IsOnScreen(Vector3 point) {
  const Vector2 screen = World::Get<Device>().ScreenSize();
  return point.x >= 0 && point.x <= screen.x && point.y >= 0 && point.y <= screen.y;
}

}  // namespace

void UISea::Describe(TypeBuilder<UISea>& type) {
  type.Base<Component>()
      .Field<&UISea::beaconMask>("beaconMask", Stored)
      .Field<&UISea::beacon>("beacon", Stored)
      .Field<&UISea::beaconDir>("beaconDir", Stored);
}

void UISea::OnFrame() {
  if (!BattleMap::instance || !BattleMap::instance->playerShip) return;
  const Vector3 ship = BattleMap::instance->playerShip->GetTransform().Position();
  CalculateArrowPos(*beacon, ship, beaconDir->GetTransform(), 0, kSmoothTime);
}

void UISea::CalculateArrowPos(SceneObject& arrow, Vector3 targetPos, Transform& pointer,
                              float pullBack, float smoothTime) const {
  const Camera& camera = *BattleMap::instance->cameraSea;
  if (IsOnScreen(camera.WorldToScreenPoint(targetPos))) return arrow.SetActive(false);

  const Vector2 direction = (targetPos - camera.GetTransform().Position()).XY().Normalized();
  const Vector2 centre = GetTransform().Position().XY();
  // The cast runs from far outside to the middle, so the first hit is where the line enters the
  // frame on the ship's side.
  const auto hits = Physics::CastLine2D(centre + direction * kBeyondFrame, centre, beaconMask);
  if (!hits.empty()) {
    const Vector2 onFrame = GetTransform().InverseTransformPoint(Vector3(hits.front().point)).XY() -
                            direction * pullBack;
    const Vector3 goal{Round(onFrame.x), Round(onFrame.y), 0};
    Transform& transform = arrow.GetTransform();
    Vector3 velocity;
    // A hidden arrow jumps to its goal, since it would otherwise slide in from wherever it was
    // last seen. This reads the active flag, so `SetActive(true)` has to come afterwards.
    transform.SetLocalPosition(arrow.IsActive() ? SmoothDamp(transform.LocalPosition(), goal,
                                                             velocity, smoothTime, Time::Delta())
                                                : goal);
    // The angle is measured counter-clockwise from the up axis: a direction of (0, 1) gives 0
    // degrees and (1, 0) gives -90.
    pointer.SetEulerAngles({0, 0, std::atan2(-direction.x, direction.y) * kRadToDeg});
  }
  arrow.SetActive(true);
}

}  // namespace velkor
