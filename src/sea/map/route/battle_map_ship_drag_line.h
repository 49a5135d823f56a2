#pragma once

#include <deque>
#include <optional>

#include "platform/scene/component.h"
#include "sea/map/route/battle_map_face_data.h"

namespace velkor {

class Mesh;

/// A line of evenly spaced sea points, drawn as a flat ribbon by its object's mesh renderer. It
/// grows at its end and is used up from its start. The object belongs at the origin.
class BattleMapShipDragLine : public Component {
 public:
  static void Describe(TypeBuilder<BattleMapShipDragLine>& type);

  /// Lays points `minDis` apart towards `pos`. One that doubles back replaces the last point.
  void AddPoint(Vector3 pos);
  /// The same, and remembers how many points that made, for `DelNode`.
  void AddNode(Vector3 p);
  /// Drops the oldest point. The last quad stays in sight.
  void DelStart();
  /// Drops the oldest node's points; without a node, everything.
  void DelNode();
  void Clear();

  /// Makes the quad of the newest segment.
  void LinkPoint();
  /// Hands the quads, if there are any, to the renderer.
  void Draw();
  /// Refills its one mesh.
  Mesh& WallMesh(const BattleMapFaceData& face);
  /// One quad of these corners, whose `height` it sets.
  static BattleMapFaceData ToFace(BattleMapInputData& corners);
  static BattleMapFaceData PointToFace(BattleMapInputData& corners) { return ToFace(corners); }

  int NodeCount() const { return static_cast<int>(listNode.size()); }
  float HalfWidth() const { return width / 2; }

  int uvScale = 10;             ///< Quads to one repeat of the texture.
  float width = 1;              ///< World units.
  float minDis = 0.1f;          ///< Between points.
  std::vector<Vector3> points;  ///< Oldest first.

 private:
  Ref<Mesh> mesh;
  std::optional<BattleMapFaceData> fd;
  int faceNum = 0;  ///< The texture's phase, which runs on from one route to the next.
  std::deque<size_t> listNode;
};

}  // namespace velkor
