#pragma once

#include "fight/scene/ship/sailors/fight_sailor_base.h"

namespace velkor {

struct CompletedAnimation;
struct Gesture;

/// Carries a special shell from the right cabin to the left one, and throws it when tapped. Times
/// are on the fight clock. No fight sends one yet.
class FightSailorSpecialBall : public FightSailorBase {
 public:
  static void Describe(TypeBuilder<FightSailorSpecialBall>& type);

  void SetData(int special, const std::string& ball, float start, float end);
  /// Lies on the deck until `until`, deaf to taps, and arrives that much later. Only once.
  void Fall(float until);

  int specialId = 0;
  std::string ballId;
  bool hasBall = false;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnTap(const Gesture& gesture);
  void OnAnimationComplete(const CompletedAnimation& animation);
  void FallEnd();
  bool IsDown() const { return hasBall && !hasFall && fallEndTime > 0; }
  void Leave(const std::string& animation, float time);

  float endTime = 0;
  float fallEndTime = 0;
  bool hasFall = false;  ///< It has fallen, and is up again.
};

}  // namespace velkor
