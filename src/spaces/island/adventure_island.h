#pragma once

#include <map>
#include <vector>

#include "platform/core/vector.h"
#include "spaces/island/adventure_grid.h"

namespace velkor {

struct Gesture;

/// The cells of the adventure island: hexagons with a corner towards +z, in rows of which the first
/// lies farthest along z and the odd ones are shifted towards +x. It tells the scripts of a tapped
/// cell by calling `AdventureIsland.AddAdventureClick(id)`.
class AdventureIsland : public Component {
 public:
  static void Describe(TypeBuilder<AdventureIsland>& type);

  /// A column and a row.
  struct Point {
    auto operator<=>(const Point&) const = default;

    int x = 0;
    int y = 0;
  };

  static Ref<AdventureIsland> Instante() { return instante; }
  static std::unique_ptr<Mesh> CreateHexagonMesh(float radius);

  /// Positions are relative to `gridRoot`, and coordinates may lie beyond the grid. The row comes
  /// from z alone.
  Point GetCoordinateByPos(Vector3 pos) const;
  Vector3 GetPosByCoordinate(int x, int y) const;
  /// Those under `gridRoot`.
  std::vector<Ref<AdventureGrid>> GetAdventureGrids() const;
  /// The first in the scene, or none.
  Ref<AdventureGrid> GetAdventureGridByCoordinate(int x, int y) const;

  void On_SimpleTap(const Gesture& gesture);

  int width = 10;         ///< Cells in a row.
  int height = 10;        ///< Rows.
  float gridSize = 0.2f;  ///< From a corner to the opposite one.
  /// These three are for content only.
  std::string ID;
  Ref<AdventureGround> ground;
  std::vector<Ref<AdventureGrid>> adventureGrids;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  float HalfCellWidth() const;
  float RowSpacing() const;

  /// Static, but a Ref: it goes empty with its object, and so with the world.
  static inline Ref<AdventureIsland> instante;

  Ref<Transform> gridRoot;
  std::map<Point, Ref<AdventureGrid>> graphMap;  ///< Of two cells in one place, the first.
};

}  // namespace velkor
