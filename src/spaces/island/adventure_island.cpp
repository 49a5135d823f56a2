/*
 * Converts between cell coordinates and positions on a hexagon grid, and turns a tap on the map
 * into a call to the scripts. At the start, the scene's cells are entered in `graphMap` by column
 * and row. A tap is resolved to a map point, then to coordinates, then to the cell entered there;
 * one that leads to no cell is ignored.
 */
#include "spaces/island/adventure_island.h"

#include "frame/boot/app_boot.h"
#include "frame/lua/s_lua_moudule.h"
#include "platform/core/error.h"
#include "platform/core/math.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"
#include "platform/gesture/gestures.h"
#include "platform/render/mesh.h"
#include "platform/scene/transform.h"
#include "spaces/island/island_rays.h"

namespace velkor {
namespace {

constexpr float kCos30 = 0.8660254f;

}  // namespace

void AdventureIsland::Describe(TypeBuilder<AdventureIsland>& type) {
  type.Base<Component>()
      .Field<&AdventureIsland::width>("width", Stored)
      .Field<&AdventureIsland::height>("height", Stored)
      .Field<&AdventureIsland::gridSize>("gridSize", Stored)
      .Field<&AdventureIsland::ID>("ID", Stored)
      .Field<&AdventureIsland::ground>("ground", Stored)
      .Field<&AdventureIsland::adventureGrids>("adventureGrids", Stored);
}

std::unique_ptr<Mesh> AdventureIsland::CreateHexagonMesh(float radius) {
  return AdventureGrid::CreateHexagonMesh(radius);
}

AdventureIsland::Point AdventureIsland::GetCoordinateByPos(Vector3 pos) const {
  const float half = HalfCellWidth();
  const int y = RoundToInt((RowSpacing() * height * 0.5f - pos.z) / RowSpacing());
  const int x = RoundToInt((pos.x + half * width - half * (y % 2)) / (2 * half));
  return {x, y};
}

Vector3 AdventureIsland::GetPosByCoordinate(int x, int y) const {
  const float half = HalfCellWidth();
  return {2 * half * x - half * width + half * (y % 2), 0,
          RowSpacing() * height * 0.5f - RowSpacing() * y};
}

std::vector<Ref<AdventureGrid>> AdventureIsland::GetAdventureGrids() const {
  return gridRoot->GetComponentsInChildren<AdventureGrid>();
}

Ref<AdventureGrid> AdventureIsland::GetAdventureGridByCoordinate(int x, int y) const {
  for (const Ref<AdventureGrid> cell : SceneObject::FindAll<AdventureGrid>()) {
    if (cell->X == x && cell->Y == y) return cell;
  }
  return nullptr;
}

void AdventureIsland::On_SimpleTap(const Gesture& gesture) {
  if (!gesture.picked) return;
  const std::optional<Vector3> point = MapPointAt(gesture.position);
  if (!point) return;
  const auto found = graphMap.find(GetCoordinateByPos(*point - gridRoot->LocalPosition()));
  // An entry outlasts its cell; the Ref in it is empty once the cell is gone.
  if (found == graphMap.end() || !found->second) return;

  const AdventureGrid& cell = *found->second;
  const std::optional<int> id = ParseInt(cell.ID);
  if (!id) throw Error("{}: the ID \"{}\" is no whole number", cell.Owner().Path(), cell.ID);
  AppBoot::instance->slua->AddAdventureClick(*id);
}

void AdventureIsland::OnWake() {
  instante = this;
  gridRoot = GetTransform().Find("gridRoot");
}

void AdventureIsland::OnEnable() {
  Gestures::Get().onTap.Subscribe(*this, &AdventureIsland::On_SimpleTap);
}

// Filled once, so taps go by the coordinates that the cells have now, while
// `GetAdventureGridByCoordinate` searches the scene at each call.
void AdventureIsland::OnStart() {
  for (const Ref<AdventureGrid> cell : SceneObject::FindAll<AdventureGrid>()) {
    graphMap.emplace(Point{cell->X, cell->Y}, cell);
  }
}

void AdventureIsland::OnDisable() {
  Gestures::Get().onTap.Unsubscribe(*this);
}

float AdventureIsland::HalfCellWidth() const {
  return gridSize * 0.5f * kCos30;
}

float AdventureIsland::RowSpacing() const {
  return gridSize * 0.5f * 1.5f;
}

}  // namespace velkor
