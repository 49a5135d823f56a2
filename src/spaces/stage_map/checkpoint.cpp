/*
 * Gives a stage its model and its contact circle. At start the checkpoint equips its object with a
 * body and a circle collider, and from then on contacts hide the ship's model on entry and show it
 * again on exit.
 */
#include "spaces/stage_map/checkpoint.h"

#include "frame/load/load_tools.h"
#include "platform/core/log.h"
#include "platform/core/type_builder.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collider_3d.h"
#include "platform/scene/transform.h"
#include "spaces/stage_map/checkpoint_ship.h"

namespace velkor::sea {
namespace {

void ShowShip(const Collider2D& hull, bool isShown) {
  // A collider whose object carries no CheckpointShip passes through without effect.
  for (const auto ship : hull.Owner().GetComponents<CheckpointShip>()) {
    ship->SetModelActive(isShown);
  }
}

}  // namespace

void Checkpoint::Describe(TypeBuilder<Checkpoint>& type) {
  type.Base<Component>()
      .Field<&Checkpoint::ID>("ID", Stored | Scripted)
      .Field<&Checkpoint::modePos>("modePos", Stored)
      .Field<&Checkpoint::radius>("radius", Stored)
      .Method<&Checkpoint::CreatMode>("CreatMode", Scripted, {"path", "name", "psoDeviation"});
}

Ref<SceneObject> Checkpoint::CreatMode(const std::string& path, const std::string& name,
                                       Vector3 psoDeviation) {
  const Ref<SceneObject> loaded = LoadTools::LoadGameObject(path, name);
  if (!loaded) return nullptr;
  Transform& model = loaded->GetTransform();
  // The parent comes first, because the scale and position that follow are local and so measured
  // from modePos.
  model.SetParent(modePos);
  model.SetLocalScale(kOne);
  model.SetLocalPosition(psoDeviation);
  return modeFbx = loaded;
}

void Checkpoint::OnStart() {
  Owner().GetOrAddComponent<Body2D>();
  // The radius is read just this once; a later change to the field does not reach the collider.
  Owner().GetOrAddComponent<CircleCollider>()->SetRadius(radius);
}

void Checkpoint::OnContactEnter(Collider2D& other) {
  ShowShip(other, false);
}

void Checkpoint::OnContactExit(Collider2D& other) {
  ShowShip(other, true);
}

void Checkpoint::OnContactEnter3D(Collider3D& other) {
  Log::Info("checkpoint {} touches {}", ID, other.Owner().name);
}

}  // namespace velkor::sea
