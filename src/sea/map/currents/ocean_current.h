#pragma once

#include <vector>

#include "platform/core/color.h"
#include "sea/entities/collision_model.h"

namespace velkor {

class BattleMapShipDragLine;
class Material;
class SpriteRenderer;
struct Gesture;

/// A band of moving water along a curve. It takes the player's ship to its end, unless a swipe
/// across the ship pushes that out sideways. Its `ID` is that of the sea path it was made from.
class OceanCurrent : public CollisionModel {
 public:
  static void Describe(TypeBuilder<OceanCurrent>& type);

  /// Builds the band from `path`, once. The start does this if nobody has.
  void Init() override;
  using CollisionModel::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;
  /// Only marks it: a frozen current still flows and takes ships.
  void Freeze(bool stage, int lockFreeze) override;

  void EnterOceanCurrent(PlayerShip& other);
  /// The curve from its point nearest to `pos` on, and a last point out in still water.
  std::vector<Vector3> GetPath(Vector3 pos) const;
  /// Takes `path` from the children of its child "pathNote", for a current laid out in a scene.
  void GetPathsInEditor();
  /// A quarter turn anticlockwise.
  static Vector2 GetPerpendicular(Vector2 dir);

  std::vector<Vector3> path;        ///< Waypoints; two at least.
  std::vector<Vector3> pathPoints;  ///< The curve through them.
  float speed_x = 2;                ///< Of the texture along the band, in repeats a second.
  float speed_y = 0;
  float offset = 0;
  float offset_y = 0;
  float outOceanDis = 0.5f;  ///< How far from the band a ship is let go.
  Ref<SceneObject> mode;     ///< Carries the ribbon.
  Ref<SpriteRenderer> head;
  Ref<SpriteRenderer> end;
  Color tint = kClear;  ///< Of those two markers.

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  void OnDragStart(const Gesture& gesture);
  void PlaceMarker(SpriteRenderer& marker, Vector3 tip, Vector3 inside) const;
  Vector3 FinalDirection() const;
  void LetOut(PlayerShip& rider, Vector3 direction) const;

  bool initialize = false;
  Ref<Material> material;
  Ref<PlayerShip> ship;  ///< The one that it took last.
};

}  // namespace velkor
