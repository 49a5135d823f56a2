#pragma once

#include "platform/scene/component.h"

namespace velkor {

class ShipMove;

/// Keeps its ship just behind another: it aims there anew whenever that one sets out, and whenever
/// it has reached its last aim.
class ShipFllowAI : public Component {
 public:
  static void Describe(TypeBuilder<ShipFllowAI>& type);

  void StartMovement() { Move(); }
  void ReachedNetxPoint() { Move(); }
  /// Aims at the point behind the target, a little faster than the target sails.
  void Move();
  void ReachedEnd();
  void StopFllow();

  Ref<ShipMove> shipTarget;  ///< Set before the first frame.
  Ref<ShipMove> shipMove;    ///< Its own, there from the moment it is added.
  float dis = 0.5f;          ///< World units behind the target.

 private:
  void OnWake() override;
  void OnStart() override;
};

}  // namespace velkor
