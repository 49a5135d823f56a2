#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/rect_transform.h"
#include "platform/tween/tween_run.h"

namespace velkor {

class CanvasGroup;
class Graphic;
class Image;
class Material;
class Text;

/// Starts tweens. Each changes its target from the value it has when the delay is over, writes only
/// its own values, goes on while the target is hidden, and ends silently with it. Nothing is
/// written within the starting call, not even for zero seconds.
class Tweens {
 public:
  static void Describe(TypeBuilder<Tweens>& type);

  enum class Axis { X, Y, Z };
  static constexpr float kUsualRandomness = 90;

  /// In world space unless named local or anchored.
  static Tween Move(Transform& target, Vector3 to, float seconds);
  static Tween MoveBy(Transform& target, Vector3 offset, float seconds);
  static Tween MoveAxis(Transform& target, Axis axis, float to, float seconds);
  static Tween LocalMove(Transform& target, Vector3 to, float seconds);
  static Tween LocalMoveBy(Transform& target, Vector3 offset, float seconds);
  static Tween LocalMoveAxis(Transform& target, Axis axis, float to, float seconds);
  static Tween AnchoredMove(RectTransform& target, Vector2 to, float seconds);
  static Tween Scale(Transform& target, Vector3 to, float seconds);
  /// Of the size delta.
  static Tween Resize(RectTransform& target, Vector2 to, float seconds);

  /// To these Euler angles, the shortest way.
  static Tween Rotate(Transform& target, Vector3 degrees, float seconds);
  /// To these Euler angles all the way, so 720 is two turns.
  static Tween Spin(Transform& target, Vector3 degrees, float seconds);
  /// About the target's own axes.
  static Tween RotateBy(Transform& target, Vector3 degrees, float seconds);

  /// Both jolt `vibrato` times a second, by at most `strength` on each axis, fade out, and end
  /// where they began. Each jolt goes opposite to the last, give or take `randomness` degrees.
  static Tween ShakePosition(Transform& target, Vector3 strength, int vibrato, float seconds,
                             float randomness = kUsualRandomness);
  static Tween ShakeScale(Transform& target, Vector3 strength, int vibrato, float seconds,
                          float randomness = kUsualRandomness);

  /// Of the alpha alone.
  static Tween Fade(CanvasGroup& target, float to, float seconds);
  static Tween Fade(Graphic& target, float to, float seconds);
  static Tween Fade(Material& target, const std::string& colorName, float to, float seconds);
  static Tween Tint(Graphic& target, Color to, float seconds);
  static Tween Fill(Image& target, float to, float seconds);
  /// Shows `text` character by character. Markup takes no time, and is never left open.
  static Tween Type(Text& target, const std::string& text, float seconds);

  /// Any number, vector or colour with a getter and a setter:
  /// `Tweens::Property(slider, &Slider::Value, &Slider::SetValue, 1, seconds)`.
  template <class Target, class Getter, class Setter,
            class T = std::decay_t<std::invoke_result_t<Getter, Target&>>>
  static Tween Property(Target& target, Getter get, Setter set, std::type_identity_t<T> to,
                        float seconds) {
    return Run(target, seconds, [&target, get, set, to]() -> TweenStep {
      return [&target, set, to, from = T(std::invoke(get, target))](float fraction) {
        std::invoke(set, target, Blend(from, to, fraction));
      };
    });
  }

  /// Tells `set` each value between two ints, floats, vectors or colours. `owner` may be none.
  template <class T, class Setter>
  static Tween Value(Ref<Object> owner, T from, T to, float seconds, Setter set) {
    return Run(owner, seconds, [=]() -> TweenStep {
      return [=](float fraction) { set(Blend(from, to, fraction)); };
    });
  }

  /// Changes nothing: a pause in a sequence, or a timer that pauses with the other tweens.
  static Tween Wait(Ref<Object> owner, float seconds);
  /// Takes over tweens that were just made, and runs them one after another as one tween of
  /// `owner`.
  static Tween Sequence(Ref<Object> owner, const std::vector<Tween>& steps);
  /// What all the others are made of.
  static Tween Run(Ref<Object> owner, float seconds, TweenBegin begin);

  /// These two act on every tween that has this target or owner now.
  static void Kill(const Object& target);
  static void Complete(const Object& target);
  /// Tweens made afterwards run as usual.
  static void PauseAll();
  static void ResumeAll();

 private:
  template <class T>
  static T Blend(const T& from, const T& to, float fraction) {
    if (fraction == 1) return to;
    if constexpr (std::is_same_v<T, int>) {
      return ToInt(std::nearbyint(LerpUnclamped<double>(from, to, fraction)));
    } else {
      return LerpUnclamped(from, to, fraction);
    }
  }
};

void Describe(TypeBuilder<Tweens::Axis>& type);
void RegisterTweenTypes(TypeRegistry& registry);

}  // namespace velkor
