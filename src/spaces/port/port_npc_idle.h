#pragma once

#include <string>

#include "platform/core/vector.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace velkor {

class SkeletonAnimation;

/// Lets a figure stroll about a box and stand around, by turns. It starts before its model is
/// there.
class PortNpcIdle : public Component {
 public:
  static void Describe(TypeBuilder<PortNpcIdle>& type);

  /// Holds the walk and starts no other. The waits go on.
  void PauseNpc();
  void PlayNpc();

  void SetAnim(const std::string& action, bool loop);
  /// Hands it the model's skeleton, which takes up the last action.
  void SetAnim(Ref<SkeletonAnimation> animation);

  /// Walks to some point of the box.
  void StarPath();
  /// Stands for a while. An earlier wait is not cancelled.
  void Idle();
  void RandomBehaviour();
  void TweenMove(Vector3 destination, float duration);
  void OnMoveComplete() { RandomBehaviour(); }
  void KillTween() { _tween.Kill(); }

  Vector3 miniPos;  ///< The corners of the box.
  Vector3 maxPos;
  float speed = 0;     ///< Units a second.
  std::string assets;  ///< Names the model in the log.

 private:
  void OnStart() override;

  bool IsStop = false;
  Ref<SkeletonAnimation> skeletonAnim;
  std::string _action;
  Tween _tween;
};

}  // namespace velkor
