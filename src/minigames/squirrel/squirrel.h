#pragma once

#include "platform/scene/component.h"

namespace velkor {

class SkeletonGraphic;
struct CompletedAnimation;

/// A target of the squirrel shooter. It runs along its runway until it dies or leaves the screen,
/// and then hides for reuse.
class Squirrel : public Component {
 public:
  static void Describe(TypeBuilder<Squirrel>& type);

  enum class Direction { Right, Left };
  static Direction RandomDirection();

  void StartMove();
  /// It runs on until the animation is over.
  void Die();

  Direction moveDir = Direction::Right;
  float moveSpeed = 1;  ///< World units a second.
  int runWay = 0;
  int speedType = 0;
  bool use = false;  ///< In play.
  bool die = false;  ///< Killed or gone.

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnAnimationCompleted(const CompletedAnimation& animation);
  void Face(Direction direction);
  void LeavePlay();

  Ref<SkeletonGraphic> skeSquirrel;
  bool startMove = false;
};

}  // namespace velkor
