/*
 * Places and labels a harbour, then reports the ship's entry into either circle. `Init` does the
 * placing, and `OnStart` adds the anchor at the same position.
 */
#include "sea/entities/places/harbour.h"

#include "platform/core/type_builder.h"
#include "platform/physics/collider_2d.h"
#include "sea/entities/sea_content.h"
#include "sea/map/battle_map.h"

namespace velkor {
namespace {

constexpr int kSmallCircle = 1;
constexpr int kBigCircle = 2;

}  // namespace

void Harbour::Describe(TypeBuilder<Harbour>& type) {
  type.Base<CollisionModel>()
      .Field<&Harbour::smallCircle>("smallCircle", Stored | Scripted)
      .Field<&Harbour::bigCircle>("bigCircle", Stored | Scripted)
      .Field<&Harbour::harbourInfo>("harbourInfo", Scripted | ReadOnly);
}

void Harbour::Init() {
  CollisionModel::Init();
  MoveToPosition();
  GetTransform().SetLocalEulerAngles({0, 0, angle});
  // `smallCircle` must be set before `Init`, and so must `BattleMap::instance`, which supplies the
  // label below.
  smallCircle->SetRadius(smallCircleSize);
  harbourInfo = BattleMap::instance->AddNameInfo(namePosition)->GetTransform();
}

void Harbour::OnStart() {
  CollisionModel::OnStart();
  LoadAt(SeaBundles::kFloating, "harbourAnchor", GetTransform().Parent(), position);
}

bool Harbour::ShipEnterTrigger(PlayerShip&, Collider2D& collider) {
  // The circles are told apart by identity, not by size. Another collider reports nothing, yet the
  // answer is still true.
  if (&collider == smallCircle.Get()) {
    Report(SeaTriggerCode::EnterHarbour, kSmallCircle);
  } else if (&collider == bigCircle.Get()) {
    Report(SeaTriggerCode::EnterHarbour, kBigCircle);
  }
  return true;
}

}  // namespace velkor
