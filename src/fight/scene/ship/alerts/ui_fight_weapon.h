#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace velkor {

class Image;

/// The ring over a deck cannon, which fills up until its next shot. Times are on the fight clock.
class UIFightWeapon : public Component {
 public:
  static void Describe(TypeBuilder<UIFightWeapon>& type);

  /// The cannon fires at `lastFireTime`, and every `interval` seconds before and after.
  void ShowFire(float lastFireTime, float interval);
  /// The cannon is out of action until the next `ShowFire`.
  void CannonEvent();
  /// None before the first `ShowFire`.
  std::optional<float> GetNextFireLeftTime() const;

  Ref<Image> imgCd;
  Ref<SceneObject> objInfo;  ///< Shown while the cannon is in action.

 private:
  void OnWake() override;
  void OnFrame() override;

  float lastTime = 0;
  float cdTime = 0;
};

}  // namespace velkor
