/*
 * Builds a current from waypoints and carries the player's ship along it. Init samples `path` into
 * `pathPoints`, which then serves the ribbon, the markers, the collider's outline and the route of
 * a ship, so `path` and the scene references must be set before it runs. Entering the collider
 * remembers the ship and sends it down the curve with a boost. A swipe that starts on that ship
 * lets it out to the side and forgets it.
 */
#include "sea/map/currents/ocean_current.h"

#include <algorithm>

#include "platform/core/curve.h"
#include "platform/core/type_builder.h"
#include "platform/gesture/gestures.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "sea/entities/move/ship_move.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/map/route/battle_map_ship_drag_line.h"
#include "sea/map/sea_space.h"

namespace velkor {
namespace {

constexpr float kMarkerInset = 0.2f;
constexpr float kOutlineInset = 0.05f;
constexpr float kOutlineEndInset = 0.1f;
constexpr Vector3 kBelowShips{0, 0, 0.01f};

// Added to the ship's own speed.
constexpr float kRidingBoost = 0.4f;
constexpr float kLeavingBoost = 0.6f;

constexpr float kShortestSwipe = 10;  ///< Pixels.
constexpr float kSwipeSideways = 3;   ///< For each unit ahead.

/// Up the ribbon's right side and back down its left, a little within its edges.
std::vector<Vector2> OutlineOf(const BattleMapShipDragLine& line) {
  const std::vector<Vector3>& points = line.points;
  // One point gives no direction, so there is no outline to draw.
  if (points.size() < 2) return {};

  std::vector<Vector2> outline(points.size() * 2);
  for (size_t i = 0; i < points.size(); ++i) {
    const bool isLast = i + 1 == points.size();
    // The last point has no next one and takes the direction of the segment that leads to it.
    const Vector3 along = isLast ? points[i] - points[i - 1] : points[i + 1] - points[i];
    const float reach = line.HalfWidth() - (isLast ? kOutlineEndInset : kOutlineInset);
    const Vector2 left = OceanCurrent::GetPerpendicular(along.XY()).Normalized() * reach;
    // Filling from both ends makes one loop that does not cross over at the tip: with 3 points the
    // right side takes slots 0, 1, 2 and the left side 5, 4, 3.
    outline[i] = points[i].XY() - left;
    outline[outline.size() - 1 - i] = points[i].XY() + left;
  }
  return outline;
}

auto DistanceFrom(Vector3 origin) {
  return [origin](Vector3 point) { return Distance(origin, point); };
}

}  // namespace

void OceanCurrent::Describe(TypeBuilder<OceanCurrent>& type) {
  type.Base<CollisionModel>()
      .Field<&OceanCurrent::path>("path", Stored)
      .Field<&OceanCurrent::speed_x>("speed_x", Stored)
      .Field<&OceanCurrent::speed_y>("speed_y", Stored)
      .Field<&OceanCurrent::offset>("offset", Stored)
      .Field<&OceanCurrent::offset_y>("offset_y", Stored)
      .Field<&OceanCurrent::outOceanDis>("outOceanDis", Stored)
      .Field<&OceanCurrent::mode>("mode", Stored)
      .Field<&OceanCurrent::head>("head", Stored)
      .Field<&OceanCurrent::end>("end", Stored)
      .Field<&OceanCurrent::tint>("tint", Stored);
}

Vector2 OceanCurrent::GetPerpendicular(Vector2 dir) {
  return LeftOf(Vector3(dir)).XY();
}

void OceanCurrent::GetPathsInEditor() {
  const Ref<Transform> notes = GetTransform().Find("pathNote");
  // Thrown before the clear, so a failed call leaves the old waypoints in place.
  if (!notes) throw Error("the current {} has no pathNote", Owner().name);
  path.clear();
  for (const Ref<Transform> note : notes->Children()) {
    path.push_back(note->Position());
  }
}

void OceanCurrent::OnEnable() {
  Gestures::Get().onDragStart.Subscribe(*this, &OceanCurrent::OnDragStart);
}

void OceanCurrent::OnDisable() {
  Gestures::Get().onDragStart.Unsubscribe(*this);
}

void OceanCurrent::OnStart() {
  CollisionModel::OnStart();
  material = mode->GetComponent<MeshRenderer>()->OwnMaterial();
  Init();
}

void OceanCurrent::Init() {
  // OnStart calls this even when someone else has already done so. A second run would add the
  // points to the ribbon again and give the object another collider.
  if (std::exchange(initialize, true)) return;
  CollisionModel::Init();

  pathPoints = SampleCurve(path);
  BattleMapShipDragLine& line = *mode->GetComponent<BattleMapShipDragLine>();
  for (const Vector3 point : pathPoints) {
    line.AddPoint(point);
  }
  // Each marker points away from its neighbour on the curve, which therefore needs two points or
  // more.
  PlaceMarker(*head, pathPoints.front(), pathPoints[1]);
  PlaceMarker(*end, pathPoints.back(), pathPoints.end()[-2]);

  PolygonCollider& band = *Owner().AddComponent<PolygonCollider>();
  band.isPickable = false;
  // The outline reads the points back from the ribbon, so this has to follow the loop that adds
  // them.
  band.SetPoints(OutlineOf(line));
  GetTransform().SetPosition(GetTransform().Position() + kBelowShips);
}

void OceanCurrent::PlaceMarker(SpriteRenderer& marker, Vector3 tip, Vector3 inside) const {
  Transform& transform = marker.GetTransform();
  // The turn comes first because the inset is measured along the marker's new up axis.
  transform.SetUp(tip - inside);
  transform.SetPosition(tip - transform.Up() * kMarkerInset);
  marker.color = tint;
}

void OceanCurrent::OnFrame() {
  CollisionModel::OnFrame();
  offset -= Time::Delta() * speed_x;
  offset_y += Time::Delta() * speed_y;
  if (material) material->SetOffset(Material::kMainTexture, {offset, offset_y});
  // Keeps a falling offset small: -1.03 becomes -0.03, which looks the same on a repeating
  // texture.
  if (offset < -1) offset += 1;
}

void OceanCurrent::Freeze(bool isFrozen, int lockFreeze) {
  allFreezeStage.Set(isFrozen, lockFreeze);
  // Read back from the combined locks and not copied from `isFrozen`, since another lock may still
  // hold.
  stage = allFreezeStage.IsFrozen();
}

bool OceanCurrent::ShipEnterTrigger(PlayerShip& other, Collider2D& collider) {
  CollisionModel::ShipEnterTrigger(other, collider);
  EnterOceanCurrent(other);
  return true;
}

void OceanCurrent::EnterOceanCurrent(PlayerShip& other) {
  // Until Init has run there is no curve to follow, and the ship is not remembered either.
  if (pathPoints.empty()) return;
  ship = other;
  other.MoveOnOceanCurrent();

  const Vector3 pos = other.GetTransform().Position();
  // Searching from the back settles a tie in favour of the later point. A ship nearest to the very
  // end has nothing left to ride and is let straight out.
  const auto nearest =
      std::ranges::min_element(pathPoints.rbegin(), pathPoints.rend(), {}, DistanceFrom(pos));
  if (nearest == pathPoints.rbegin()) {
    return LetOut(other, FinalDirection());
  }
  other.SetSpeedAcce(kRidingBoost);
  other.shipMove->Move(GetPath(pos), 0);
}

std::vector<Vector3> OceanCurrent::GetPath(Vector3 pos) const {
  if (pathPoints.empty()) return {};
  const auto nearest = std::ranges::min_element(pathPoints, {}, DistanceFrom(pos));
  // The ride starts at the nearest point, not at `pos`. With 5 points and the fourth nearest, it
  // holds the fourth, the fifth and the point beyond the band.
  std::vector<Vector3> ride(nearest, pathPoints.end());
  ride.push_back(pathPoints.back() + FinalDirection() * outOceanDis);
  return ride;
}

Vector3 OceanCurrent::FinalDirection() const {
  return (pathPoints.back() - pathPoints.end()[-2]).Normalized();
}

void OceanCurrent::LetOut(PlayerShip& rider, Vector3 direction) const {
  const Vector3 pos = rider.GetTransform().Position();
  const Vector3 push = direction * outOceanDis;
  rider.SetSpeedAcce(kLeavingBoost);
  // From (2, 3) straight up with `outOceanDis` at 0.5, the route is (2, 3), (2, 3.25), (2, 3.5).
  rider.shipMove->Move({pos, pos + push / 2, pos + push}, 0);
}

void OceanCurrent::OnDragStart(const Gesture& gesture) {
  if (!ship || !ship->actoMove || gesture.picked.Get() != &ship->Owner()) return;
  if (gesture.delta.Length() <= kShortestSwipe) return;

  const Transform& hull = ship->GetTransform();
  // Projecting the swipe on the hull's right and normalising it keeps only which side it points
  // to, not its strength. At 3 sideways to 1 ahead, the ship leaves about 72 degrees off its bow.
  const Vector3 sideways = (hull.Right() * Dot(Vector3(gesture.delta), hull.Right())).Normalized();
  LetOut(*ship, (sideways * kSwipeSideways + hull.Up()).Normalized());
  // Forgotten so that another swipe cannot push the ship again before it has entered a current
  // anew.
  ship = nullptr;
}

}  // namespace velkor
