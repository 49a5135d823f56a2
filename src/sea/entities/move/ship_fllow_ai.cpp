/*
 * Trails another ship by giving its own `ShipMove` one short path after another. `OnStart` ties
 * `Move` to the target's departures and to the end of each own path.
 */
#include "sea/entities/move/ship_fllow_ai.h"

#include "platform/core/type_builder.h"
#include "platform/scene/transform.h"
#include "sea/entities/move/ship_move.h"

namespace velkor {
namespace {

constexpr float kExtraSpeed = 0.2f;
constexpr float kExtraTurnRate = 1;

}  // namespace

void ShipFllowAI::Describe(TypeBuilder<ShipFllowAI>& type) {
  type.Base<Component>()
      .Field<&ShipFllowAI::shipTarget>("shipTarget", Stored)
      .Field<&ShipFllowAI::dis>("dis", Stored);
}

void ShipFllowAI::OnWake() {
  shipMove = Owner().AddComponent<ShipMove>();
}

void ShipFllowAI::OnStart() {
  if (!shipTarget) return;
  shipTarget->startMovement.Subscribe(*this, &ShipFllowAI::StartMovement);
  shipMove->reachedEndxPoint.Subscribe(*this, &ShipFllowAI::ReachedNetxPoint);
}

void ShipFllowAI::Move() {
  if (!shipTarget) return;
  const Transform& target = shipTarget->GetTransform();
  shipMove->speed = shipTarget->Speed() + kExtraSpeed;
  shipMove->roateSpeed = shipTarget->roateSpeed + kExtraTurnRate;
  // A target at (10, 0) heading along +x gives the aim (9.5, 0) when `dis` is 0.5. The first point
  // is where the ship stands, so that segment has no length and is over at once.
  shipMove->Move({GetTransform().Position(), target.Position() - target.Up() * dis}, 0);
}

void ShipFllowAI::ReachedEnd() {
  shipMove->Stop();
}

void ShipFllowAI::StopFllow() {
  if (shipTarget) shipTarget->startMovement.Unsubscribe(*this);
  shipMove->reachedEndxPoint.Unsubscribe(*this);
}

}  // namespace velkor
