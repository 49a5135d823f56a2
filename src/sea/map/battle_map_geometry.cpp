/*
 * Fits the sea's scenery to a size given in pixels. FindBounds collects the water material, edge
 * lines, frame sprites and edge colliders, and has to run before SetSeaData, which uses them.
 * SetSeaData turns the pixels into whole world units and from them sizes the grid, water, fog,
 * edges, frame and camera area. The edges and the frame are laid out from the kSides table, around
 * the origin.
 */
#include "platform/core/error.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "sea/entities/grid/grid_manager.h"
#include "sea/map/battle_map.h"
#include "sea/map/battle_map_camera_drag.h"
#include "sea/map/fog/fow_system.h"
#include "sea/map/sea_space.h"

namespace velkor {
namespace {

constexpr int kPixelsPerUnit = 100;
constexpr int kLongestSide = 500;
// Times kCellSize this makes one unit, so the two must change together or the grid no longer
// matches the sea.
constexpr int kCellsPerUnit = 5;
constexpr float kCellSize = 0.2f;

constexpr float kMargin = 3;  ///< Of water beyond each edge, which the frame covers.
constexpr float kEdgeBoxDepth = 2;
constexpr float kEdgeBoxOverhang = 1;  ///< At one end, so that the four boxes close the corners.
constexpr float kEdgeLineWidth = 0.05f;
constexpr float kEdgeLineRepeat = 0.16f;  ///< World units to one repeat of its texture.

// One side of a rectangle centred on the origin. For a size of 20 x 10 the right side has length
// 10, middle (10, 0) and corner (10, 5).
struct Side {
  float LengthAround(Vector2 size) const { return outwards.x != 0 ? size.y : size.x; }
  Vector3 MiddleAround(Vector2 size) const { return Vector3(Scale(outwards, size) / 2); }
  /// Its anticlockwise end.
  Vector3 CornerAround(Vector2 size) const { return Vector3(Scale(outwards + Along(), size) / 2); }
  Vector2 Along() const { return LeftOf(Vector3(outwards)).XY(); }

  const char* boxName;
  Vector2 outwards;
};

constexpr std::array<Side, 4> kSides{{
    {"RightBox", {1, 0}},
    {"TopBox", {0, 1}},
    {"LeftBox", {-1, 0}},
    {"ButtomBox", {0, -1}},
}};

// Length goes on the local x axis for upright sides too and the rotation is left alone, so a piece
// must already be turned to suit its side.
void Place(const Component& piece, Vector3 position, float length, float depth) {
  piece.GetTransform().SetPosition(position);
  piece.GetTransform().SetLocalScale({length, depth, 1});
}

}  // namespace

void BattleMap::FindBounds() {
  waterMat = sea->GetComponent<MeshRenderer>()->OwnMaterial();
  boundsMR = bounds->GetComponentsInChildren<MeshRenderer>();
  boundsSR = bounds->GetComponentsInChildren<SpriteRenderer>();
  // Colliders are matched by name, but the lines and sprites are used in the order they were
  // found, which must be that of kSides.
  for (size_t k = 0; k < kSides.size(); ++k) {
    const Ref<Transform> box = bounds->Find(kSides[k].boxName);
    if (!box) throw Error("the sea's bounds have no {}", kSides[k].boxName);
    boundsBox[k] = box->GetComponent<RectCollider>();
  }
}

void BattleMap::SetSeaData(int seaW, int seaH, float r, float g, float b, float a) {
  // The limit applies after whole-number division: 50099 pixels make 500 units and pass, 50100
  // make 501 and throw. Zero is accepted.
  if (std::min(seaW, seaH) < 0 || std::max(seaW, seaH) / kPixelsPerUnit > kLongestSide) {
    throw Error("a sea cannot be {} x {} pixels", seaW, seaH);
  }
  if (boundsMR.size() != kSides.size() || boundsSR.size() < 2 * kSides.size()) {
    throw Error("the sea's bounds need four edge lines and eight frame sprites");
  }
  waterColor = {r, g, b, a};
  // The remainder is dropped: 2048 x 1024 pixels become 20 x 10 units, with a grid of 100 x 50
  // cells and water of 26 x 16 units.
  seaWith = seaW / kPixelsPerUnit;
  seaHeight = seaH / kPixelsPerUnit;

  AI::GridManager& grid = AI::GridManager::GetInstance();
  grid.SetLineCol(seaWith * kCellsPerUnit, seaHeight * kCellsPerUnit, kCellSize, kCellSize);
  grid.CreatMapGrid();

  const Vector2 waterSize = SeaSize() + Vector2{kMargin, kMargin} * 2;
  sea->SetLocalScale(Vector3(waterSize, 1));
  waterMat->SetMainColor(waterColor);

  const float fogSide = std::ceil(std::max(waterSize.x, waterSize.y));
  tfFowRender->SetLocalScale({fogSide, fogSide, 1});
  FOWSystem::instance().SetSize(fogSide);

  PlaceEdges();
  PlaceFrame(waterSize);
  cameraDrag->SetDragArea(Rect::FromCorners(-waterSize / 2, waterSize / 2));
  cameraDrag->SetMinMaxPos();
}

Vector2 BattleMap::SeaSize() const {
  return {static_cast<float>(seaWith), static_cast<float>(seaHeight)};
}

void BattleMap::PlaceEdges() {
  for (size_t k = 0; k < kSides.size(); ++k) {
    const Vector3 middle = kSides[k].MiddleAround(SeaSize());
    const float length = kSides[k].LengthAround(SeaSize());
    // Shifts the box by half the overhang, so that all the extra length lies at the clockwise end.
    // On the right of a 20 x 10 sea the centre is at y -0.5, and a length of 11 runs from -6 to 5.
    const Vector3 shift(kSides[k].Along() * (kEdgeBoxOverhang / 2));
    Place(*boundsBox[k], middle - shift, length + kEdgeBoxOverhang, kEdgeBoxDepth);
    Place(*boundsMR[k], middle, length, kEdgeLineWidth);
    boundsMR[k]->OwnMaterial()->SetTiling(Material::kMainTexture, {length / kEdgeLineRepeat, 1});
  }
}

void BattleMap::PlaceFrame(Vector2 waterSize) {
  for (size_t k = 0; k < kSides.size(); ++k) {
    const Side& side = kSides[k];
    // Sprites 0 to 3 are the sides, as long as the sea without its margin; 4 to 7 are the corners,
    // which are moved but not scaled.
    Place(*boundsSR[k], side.MiddleAround(waterSize), side.LengthAround(SeaSize()), kMargin);
    boundsSR[kSides.size() + k]->GetTransform().SetPosition(side.CornerAround(waterSize));
  }
}

}  // namespace velkor
