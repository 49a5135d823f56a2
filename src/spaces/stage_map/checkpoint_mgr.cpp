/*
 * Builds and serves the route of the stage map. Init turns a list of ids into ordered checkpoints,
 * a sampled curve from the birth point to the end point, and a visible current along it; code that
 * needs the route checks that this has happened. Taps on a checkpoint go out as script events
 * while the component is enabled. The remaining methods load the decoration and models: the ship,
 * stages, waves and sea birds, each of which does without its object when loading fails.
 */
#include "spaces/stage_map/checkpoint_mgr.h"

#include <algorithm>

#include "frame/load/load_tools.h"
#include "platform/core/curve.h"
#include "platform/core/error.h"
#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/gesture/gestures.h"
#include "platform/render/camera.h"
#include "sea/entities/move/ship_move.h"
#include "sea/entities/ships/ship_model.h"
#include "sea/map/battle_map_camera_drag.h"
#include "sea/map/currents/ocean_current.h"
#include "sea/map/overlays/view_decoration.h"
#include "spaces/space_tools.h"
#include "spaces/stage_map/checkpoint.h"
#include "spaces/stage_map/checkpoint_ship.h"

namespace velkor::sea {
namespace {

// Both the birds' starting points and their waypoints are drawn from this box.
constexpr Bounds kSeaMewSky{{-30, -30, -3}, {30, 30, 0.2f}};
constexpr float kSlowestSeaMew = 0.3f;
constexpr float kFastestSeaMew = 1;
constexpr int kSeaMewWaypoints = 10;

}  // namespace

void CheckpointMgr::Describe(TypeBuilder<CheckpointMgr>& type) {
  using Self = CheckpointMgr;
  using Id = const std::string&;
  type.Base<Component>()
      .Field<&Self::checkpointRoot>("checkpointRoot", Stored)
      .Field<&Self::birthPoint>("birthPoint", Stored)
      .Field<&Self::endPoint>("endPoint", Stored)
      .Field<&Self::shipMove>("shipMove", Stored)
      .Field<&Self::myCamera>("myCamera", Stored)
      .Field<&Self::rootSeaMixed>("rootSeaMixed", Stored)
      .Field<&Self::ID>("ID", Stored | Scripted)
      .Field<&Self::rootUI>("rootUI", Stored | Scripted)
      .Method<&Self::Init>("Init", Scripted)
      .Method<&Self::GetCheckpoint>("GetCheckpoint", Scripted)
      .Method<Overload<Id, Id, float, bool>(&Self::MoveToCheckpoint)>(
          "MoveToCheckpoint", Scripted, {"fromId", "toId", "speed", "immediately"})
      .Method<Overload<Id, float, bool>(&Self::MoveToCheckpoint)>(
          "MoveToCheckpoint", Scripted, {"checkpointId", "speed", "immediately"})
      .Method<&Self::MoveToNextCheckpoint>("MoveToNextCheckpoint", Scripted)
      .Method<&Self::MoveToEndPoint>("MoveToEndPoint", Scripted)
      .Method<&Self::SetShipPosByStageId>("SetShipPosByStageId", Scripted)
      .Method<&Self::SetCameraDeviation>("SetCameraDeviation", Scripted,
                                         {"deviation", "id", "duration"})
      .Method<&Self::CreatShipMode>("CreatShipMode", Scripted)
      .Method<&Self::CreatStageMode>("CreatStageMode", Scripted,
                                     {"id", "path", "name", "psoDeviation"})
      .Method<&Self::CreatWave>("CreatWave", Scripted)
      .Method<&Self::CreatSeaMew>("CreatSeaMew", Scripted);
}

void CheckpointMgr::OnWake() {
  // Fetched on wake, so that both are there before the component is enabled or started.
  battleMapCameraDrag = myCamera->GetComponent<BattleMapCameraDrag>();
  ship = shipMove->GetTransform();
}

void CheckpointMgr::OnEnable() {
  Gestures::Get().onTap.Subscribe(*this, &CheckpointMgr::OnTap);
}

void CheckpointMgr::OnStart() {
  // Drops every earlier listener of the ship's arrival, so it has to come before the subscription.
  shipMove->reachedEndxPoint.Clear();
  shipMove->reachedEndxPoint.Subscribe(*this, &CheckpointMgr::OnArrival);
}

void CheckpointMgr::OnDisable() {
  // Pairs with OnEnable; without it a disabled map would still answer taps.
  Gestures::Get().onTap.Unsubscribe(*this);
}

void CheckpointMgr::OnTap(const Gesture& gesture) {
  if (!gesture.picked) return;
  // The tapped object may be a part of the stage model, so the checkpoint is looked for among its
  // parents as well.
  if (const auto tapped = gesture.picked->GetComponentInParent<Checkpoint>()) {
    SendSpaceEvent("CheckpointClick", tapped->ID);
  }
}

void CheckpointMgr::Init(const std::vector<std::string>& checkpointIds) {
  // Init may run again with other ids, so the old route is emptied first.
  checkpoints.clear();
  checkpointPairs.clear();
  const auto inScene = checkpointRoot->GetComponentsInChildren<Checkpoint>();
  std::vector<Vector3> wayPos{birthPoint->Position()};
  for (const std::string& id : checkpointIds) {
    const auto found =
        std::ranges::find(inScene, id, [](auto checkpoint) { return checkpoint->ID; });
    // Skips ids the scene lacks and repeated ones, which keeps the indices dense. With a and b in
    // the scene, the list a, x, a, b gives a the index 0 and b the index 1. The emplace runs only
    // after the id was found, as it dereferences the result.
    if (found == inScene.end() || !checkpointPairs.emplace(id, *found).second) continue;
    checkpoints.push_back(*found);
    wayPos.push_back((*found)->GetTransform().Position());
  }
  // Start and end are present even for an empty list, so there are at least two points and one
  // leg.
  wayPos.push_back(endPoint->Position());
  checkpointPath = SampleCurve(wayPos);

  const int legs = static_cast<int>(wayPos.size()) - 1;
  const int lastSample = static_cast<int>(checkpointPath.size()) - 1;
  for (int i = 0; i < std::ssize(checkpoints); ++i) {
    checkpoints[i]->index = i;
    // Assumes that the samples are spread evenly over the legs. Three checkpoints make five points
    // and four legs; with 41 samples the last is 40, and the checkpoints get 10, 20 and 30.
    // Multiplying before the integer division keeps the rounding small, and always downwards.
    checkpoints[i]->pathIndex = (i + 1) * lastSample / legs;
  }
  // The current checkpoint may have dropped out of the new route, and must not linger then.
  if (std::ranges::count(checkpoints, curryCheckpoint) == 0) curryCheckpoint = nullptr;
  // Moves the points away, so it stays last.
  LayCurrent(std::move(wayPos));
}

void CheckpointMgr::LayCurrent(std::vector<Vector3> wayPos) {
  const auto band =
      LoadTools::LoadGameObjectIgonreParentLayer("SeaCheckpoint", "OceanMove", Owner());
  // The band is decoration: without it the route still works.
  if (band) band->GetComponent<OceanCurrent>()->path = std::move(wayPos);
}

Ref<SceneObject> CheckpointMgr::GetCheckpoint(const std::string& id) const {
  const Ref<Checkpoint> checkpoint = Find(id);
  return checkpoint ? &checkpoint->Owner() : nullptr;
}

// Unknown ids give an empty Ref here, whereas Require turns them into an error.
Ref<Checkpoint> CheckpointMgr::Find(const std::string& id) const {
  const auto found = checkpointPairs.find(id);
  return found == checkpointPairs.end() ? nullptr : found->second;
}

Checkpoint& CheckpointMgr::Require(const std::string& id) const {
  // Checked first, so that a call before Init reports the missing route rather than an unknown id.
  RequireRoute();
  const Ref<Checkpoint> checkpoint = Find(id);
  if (!checkpoint) throw Error("no checkpoint \"{}\" is on the route", id);
  return *checkpoint;
}

void CheckpointMgr::RequireRoute() const {
  // Init always samples at least the start and the end, so an empty path is taken to mean that it
  // has not run.
  if (checkpointPath.empty()) throw Error("the stage map has no route before Init");
}

Ref<SceneObject> CheckpointMgr::CreatShipMode(const std::string& objMoudule,
                                              const std::string& modeName) {
  const Ref<SceneObject> model = LoadShipModel(objMoudule, modeName, ship->Owner());
  if (!model) return nullptr;
  // The component goes on the ship's object, not on the model, because a checkpoint looks for it
  // on the owner of the collider it touches. Through it the checkpoint can hide the model.
  ship->Owner().AddComponent<CheckpointShip>()->model = model->GetOrAddComponent<ShipModel>();
  return model;
}

Ref<SceneObject> CheckpointMgr::CreatStageMode(const std::string& id, const std::string& path,
                                               const std::string& name, Vector3 psoDeviation) {
  // An id off the route loads nothing and gives an empty Ref.
  const Ref<Checkpoint> checkpoint = Find(id);
  return checkpoint ? checkpoint->CreatMode(path, name, psoDeviation) : nullptr;
}

void CheckpointMgr::CreatWave(const std::string& objMoudule, const std::string& objName) {
  const Ref<SceneObject> wave = LoadTools::LoadGameObject(objMoudule, objName, rootSeaMixed);
  // The wave is given the map's camera, whether its component came with the object or is added
  // here.
  if (wave) wave->GetOrAddComponent<Wave>()->Init(*myCamera);
}

void CheckpointMgr::CreatSeaMew(const std::string& objMoudule, const std::string& objName) {
  const Ref<SceneObject> bird = LoadTools::LoadGameObject(objMoudule, objName, rootSeaMixed);
  if (!bird) return;
  bird->GetTransform().SetPosition(RandomPointIn(kSeaMewSky));

  // Birds reuse the ships' movement component, set to a closed loop with random order.
  ShipMove& flight = *bird->GetOrAddComponent<ShipMove>();
  flight.closeLoop = true;
  flight.loopType = ShipMove::LoopType::random;
  // Every bird gets its own speed between 0.3 and 1, so that a flock does not move in step.
  flight.SetSpeed(Random::Range(kSlowestSeaMew, kFastestSeaMew));
  std::vector<Vector3> waypoints(kSeaMewWaypoints);
  // The vector already has its ten elements, and generate overwrites each with a point of its own.
  std::ranges::generate(waypoints, [] { return RandomPointIn(kSeaMewSky); });
  flight.SetPath(waypoints);
}

}  // namespace velkor::sea
