/*
 * Surveys the sea for land with physics queries and writes the result as a JSON grid. A press of
 * the button runs `WriteGrid`, which checks the id, has `Survey` ask `IsLand` about each cell and
 * writes the file last, so a refused id or grid leaves an older file as it was. The survey needs a
 * battle map, which gives the size of the sea.
 */
#include "sea/map/overlays/sea_tri_info.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/canvas/controls/immediate_buttons.h"
#include "platform/core/file.h"
#include "platform/core/log.h"
#include "platform/core/type_builder.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics.h"
#include "platform/scene/device.h"
#include "sea/entities/grid/grid_manager.h"
#include "sea/map/battle_map.h"
#include "sea/map/sea_space.h"

namespace velkor {
namespace {

/// The id names a file of the data folder, so it may hold only what an id needs: no dots, slashes
/// or other characters that could lead the name out of that folder.
bool IsCheckedId(std::string_view id) {
  return !id.empty() && id.size() <= SeaTriInfo::kMostIdLength &&
         std::ranges::all_of(id, [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-';
         });
}

}  // namespace

void SeaTriInfo::Describe(TypeBuilder<SeaTriInfo>& type) {
  type.Base<Component>()
      .Field<&SeaTriInfo::seaID>("seaID", Stored)
      .Field<&SeaTriInfo::width>("width", Stored)
      .Field<&SeaTriInfo::height>("height", Stored);
}

void SeaTriInfo::OnStart() {
  // Replaces a path that was set before the start.
  path = World::Get<Device>().dataFolder;
}

void SeaTriInfo::OnFrame() {
  if (ImmediateButtons::Show("生成海域碰撞信息")) WriteGrid();
}

SeaTriInfo::Sea SeaTriInfo::Survey() const {
  const int maxLine = ToInt(BattleMap::instance->seaWith / width);
  const int maxColumn = ToInt(BattleMap::instance->seaHeight / height);
  // The product is taken in 64 bits, since two large counts could overflow an `int` and slip under
  // the limit.
  if (!(width > 0 && height > 0) || int64_t{maxLine} * maxColumn > AI::GridManager::kMostCells) {
    throw Error("cells of {} x {} units make no grid", width, height);
  }

  // The grid is centred on the origin: 4 columns of width 1 begin at x -2, so their centres are
  // -1.5, -0.5, 0.5 and 1.5. Rows go down from the top, which puts a cell at `ways[row * w +
  // column]`.
  const Vector2 topLeft{width * -maxLine / 2, height * maxColumn / 2};
  Sea sea{maxLine, maxColumn, width, {}};
  for (int row = 0; row < maxColumn; ++row) {
    for (int column = 0; column < maxLine; ++column) {
      sea.ways.push_back(
          IsLand(topLeft + Vector2{width * (column + 0.5f), -height * (row + 0.5f)}));
    }
  }
  return sea;
}

void SeaTriInfo::WriteGrid() const {
  if (!IsCheckedId(seaID)) {
    Log::Error("{}: the seaID {:?} is no id for a grid file", Owner().Path(), seaID);
    return;
  }
  const Sea sea = Survey();
  // Two cells in a row come out as {"w":2,"h":1,"size":0.5,"ways":[0,1]}, as fmt prints `uint8_t`
  // values as numbers.
  WriteFile(path + "/" + seaID + "grid.txt",
            fmt::format(R"({{"w":{},"h":{},"size":{},"ways":[{}]}})", sea.w, sea.h, sea.size,
                        fmt::join(sea.ways, ",")));
}

bool SeaTriInfo::IsLand(Vector2 centre) const {
  // The radius comes from the width alone. In a square cell the circle touches the four sides, so
  // land that reaches just into a corner does not count.
  return std::ranges::any_of(Physics::OverlapCircle(centre, width / 2),
                             [](Ref<Collider2D> collider) { return IsIsland(*collider); });
}

}  // namespace velkor
