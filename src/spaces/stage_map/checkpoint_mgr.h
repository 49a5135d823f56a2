#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

class BattleMapCameraDrag;
class Camera;
class ShipMove;
struct Gesture;

namespace sea {

class Checkpoint;

/// The stage map: the ship sails one curve from `birthPoint` through the checkpoints to `endPoint`,
/// forwards only, and the camera keeps up with it. It raises the script events "CheckpointClick"
/// and "ReachedNextPoint" with a checkpoint's id, the latter also with "EndPoint".
///
/// An id that is not on the route fails a move, and is ignored by the rest. Speeds are units a
/// second. An immediate move ends any sail and raises no event.
class CheckpointMgr : public Component {
 public:
  static void Describe(TypeBuilder<CheckpointMgr>& type);

  /// Lays the route through these checkpoints. Unknown and repeated ids are skipped.
  void Init(const std::vector<std::string>& checkpointIds);
  Ref<SceneObject> GetCheckpoint(const std::string& id) const;

  /// A sail ends one sample short of the checkpoint, which is the current one from its start.
  void MoveToCheckpoint(const std::string& checkpointId, float speed, bool immediately);
  /// Jumps to `fromId` first.
  void MoveToCheckpoint(const std::string& fromId, const std::string& toId, float speed,
                        bool immediately);
  /// Without a current checkpoint, the first counts as passed.
  void MoveToNextCheckpoint(float speed, bool immediately);
  /// Neither of these changes the current checkpoint. Without one, nothing sails to the end.
  void MoveToEndPoint(float speed, bool immediately);
  void SetShipPosByStageId(const std::string& stageId);
  /// Eases the camera to `deviation` from its view of that checkpoint.
  void SetCameraDeviation(Vector3 deviation, const std::string& id, float duration);

  /// Whatever these cannot load is logged and left out.
  Ref<SceneObject> CreatShipMode(const std::string& objMoudule, const std::string& modeName);
  Ref<SceneObject> CreatStageMode(const std::string& id, const std::string& path,
                                  const std::string& name, Vector3 psoDeviation);
  void CreatWave(const std::string& objMoudule, const std::string& objName);
  void CreatSeaMew(const std::string& objMoudule, const std::string& objName);

  Ref<Transform> checkpointRoot;
  Ref<Transform> birthPoint;
  Ref<Transform> endPoint;
  Ref<ShipMove> shipMove;
  Ref<Camera> myCamera;           ///< With a `BattleMapCameraDrag`, whose bounds the scene stores.
  Ref<SceneObject> rootSeaMixed;  ///< Holds the waves and the birds.
  /// These two are for the scripts only.
  std::string ID;
  Ref<Transform> rootUI;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnTap(const Gesture& gesture);
  void OnArrival();

  Ref<Checkpoint> Find(const std::string& id) const;
  Checkpoint& Require(const std::string& id) const;
  void RequireRoute() const;
  void LayCurrent(std::vector<Vector3> wayPos);

  /// Along the samples from `start` up to, but without, `end`, once the camera has caught up.
  void Sail(int start, int end, float speed);
  /// The ship heads as the curve does after that sample.
  void JumpTo(Vector3 position, int sample);
  /// Where the camera sees this point from, as far as its bounds allow.
  Vector3 ViewOn(const Transform& subject) const;

  Ref<BattleMapCameraDrag> battleMapCameraDrag;
  Ref<Transform> ship;
  std::vector<Ref<Checkpoint>> checkpoints;
  std::map<std::string, Ref<Checkpoint>> checkpointPairs;
  std::vector<Vector3> checkpointPath;  ///< The curve's samples; empty before `Init`.
  Ref<Checkpoint> curryCheckpoint;
  std::string moveTargetId;
  bool cameraFollowingShip = false;
};

}  // namespace sea
}  // namespace velkor
