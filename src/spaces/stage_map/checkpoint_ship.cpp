/*
 * Hands the circle collider of the ship's model over to the object that holds this component, and
 * shows or hides the model.
 */
#include "spaces/stage_map/checkpoint_ship.h"

#include "platform/core/type_builder.h"
#include "platform/physics/collider_2d.h"
#include "sea/entities/ships/ship_model.h"

namespace velkor {

void CheckpointShip::Describe(TypeBuilder<CheckpointShip>& type) {
  type.Base<Component>().Field<&CheckpointShip::model>("model", Stored);
}

void CheckpointShip::SetModelActive(bool stage) {
  if (model) model->SetModelActive(stage);
}

void CheckpointShip::OnStart() {
  if (!model) return;
  // The radius has to be copied before the loop destroys the model's circles.
  if (const auto circle = model->GetComponentInParent<CircleCollider>()) {
    Owner().GetOrAddComponent<CircleCollider>()->SetRadius(circle->Radius());
  }
  for (const auto circle : model->GetComponentsInChildren<CircleCollider>()) {
    Destroy(circle);
  }
}

}  // namespace velkor
