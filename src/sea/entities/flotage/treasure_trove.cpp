#include "sea/entities/flotage/treasure_trove.h"

#include "platform/core/type_builder.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/time.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/map/battle_map.h"

namespace velkor {
namespace {

constexpr float kArcHeight = 0.2f;
/// With a determinant below this the points are all but above one another.
constexpr float kFlattestDeterminant = 1e-6f;

/// A point of the parabola from the origin through `middle` to `end`, `progress` of the way along
/// x. Where there is no such parabola it is a point of the straight line.
Vector3 AlongArc(Vector3 middle, Vector3 end, float progress) {
  const Vector3 xs{0, middle.x, end.x};
  const Vector3 ys{0, middle.y, end.y};
  const Vector3 squares = Scale(xs, xs);
  const float d = Determinant(squares, xs, kOne).value;
  if (std::abs(d) < kFlattestDeterminant) return end * progress;

  const float a = Determinant(ys, xs, kOne).value / d;
  const float b = Determinant(squares, ys, kOne).value / d;
  const float x = end.x * progress;
  return {x, a * x * x + b * x, 0};
}

Vector3 ShipPosition() {
  return Vector3(BattleMap::instance->playerShip->WorldPosition().XY());
}

}  // namespace

void TreasureTrove::Describe(TypeBuilder<TreasureTrove>& builder) {
  builder.Base<Flotage>().Field<&TreasureTrove::speed>("speed", Stored);
}

bool TreasureTrove::ShipEnterTrigger(PlayerShip& other, Collider2D& collider) {
  Flotage::ShipEnterTrigger(other, collider);
  return true;
}

void TreasureTrove::Death(bool) {
  if (std::exchange(death, true)) return;
  FindMainCircle();
  if (circleCollider2D) circleCollider2D->SetEnabled(false);

  start = Vector3(WorldPosition().XY());
  const Vector3 end = ShipPosition();
  middle = {(start.x + end.x) / 2, start.y + kArcHeight, 0};
  flightTime = speed > 0 ? Distance(start, end) / speed : 0;
  Destroy(Owner(), flightTime);
  deathTime = 0;
  // From now on the share of the flight made in a second.
  if (flightTime > 0) speed = 1 / flightTime;
}

void TreasureTrove::OnFrame() {
  Flotage::OnFrame();
  if (!death) return;
  deathTime = flightTime > 0 ? Clamp01(deathTime + Time::Delta() * speed) : 1;
  // Solved around the start: far out at sea the squares would use up a float's digits.
  GetTransform().SetPosition(start + AlongArc(middle - start, ShipPosition() - start, deathTime));
}

}  // namespace velkor
