#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace velkor {

/// A bar made of the filled image on its object, which can creep, be tweened, or both.
class YarlImgProgressBar : public Component {
 public:
  static void Describe(TypeBuilder<YarlImgProgressBar>& type);

  /// The fill amount, 0..1.
  float Value() const;
  void SetValue(float value);
  void SetSpeed(float v) { speed = v; }
  /// Replaces the tween that is under way.
  void TweenValue(float v, float time);

  float speed = 0;  ///< Fill a second.

 private:
  void OnFrame() override;

  Tween tweener;
};

/// Shows a cooldown by emptying the filled image on its object, and by switching other objects.
class SkillIconFill : public Component {
 public:
  static void Describe(TypeBuilder<SkillIconFill>& type);

  /// The cooldown ends at engine time `time`, and is `duation` seconds long.
  void SetTime(float time, float duation);

  std::vector<Ref<SceneObject>> listInTime;   ///< Active during the cooldown.
  std::vector<Ref<SceneObject>> listOutTime;  ///< Active after it.

 private:
  void OnFrame() override;
  bool HasEnded() const;
  void UpdateLists() const;

  float endTime = 0;
  float duration = 0;
};

}  // namespace velkor
