#pragma once

#include <functional>

#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

class AdventureCameraDrag;

/// What scripts do on the adventure island: they walk the figure over the relief, and say whether
/// the camera follows it.
class AdventureIslandSpace : public Component {
 public:
  static void Describe(TypeBuilder<AdventureIslandSpace>& type);

  void FollowTarget();
  void DisableFollowTarget();
  /// The point at the height of the layer "ground", or as it is where there is none.
  Vector3 CheckMapHeight(Vector3 worldPos) const;
  /// Replaces a running move, whose callback is dropped. The figure ends exactly at `goal`. A move
  /// of no length ends within the call, unless another's callback asks for it.
  void MoveToTarget(Vector3 start, Vector3 goal, std::function<void()> func);
  /// One frame of the move.
  void Update();

  float moveSpeed = 2;  ///< Units a second.
  Ref<AdventureCameraDrag> dragCamera;
  Vector3 rayDir{0, -1, 0};  ///< Of the probe for the ground.
  Ref<SceneObject> player;
  float factor = 0;  ///< How much of the move is done, 0..1.

 private:
  void OnFrame() override { Update(); }
  void EndMove();

  bool bMoving = false;
  bool isEnding = false;
  std::function<void()> moveEndCall;
  Vector3 from;  ///< These two at height 0.
  Vector3 to;
  Vector3 initPos;       ///< The goal as it was given.
  float startTimes = 0;  ///< Seconds so far.
  float totalTimes = 0;
};

}  // namespace velkor
