#pragma once

#include <functional>
#include <memory>

#include "platform/core/object.h"
#include "platform/tween/ease.h"

namespace velkor {

class TweenRun;

enum class LoopStyle {
  Restart,  ///< Every loop runs from the start to the end.
  Yoyo,     ///< Every second loop runs backwards.
};

void Describe(TypeBuilder<LoopStyle>& type);

/// A handle to a running change, as `Tweens` gives them. Set it up straight away:
///
///     walk = Tweens::Move(GetTransform(), goal, 2).Eased(Ease::Linear).OnComplete(*this,
///     &Npc::Rest);
///
/// Dropping the handle leaves the tween running. With an empty or stale one every call does
/// nothing.
class Tween {
 public:
  static void Describe(TypeBuilder<Tween>& type);

  static constexpr int kForever = -1;

  Tween() = default;

  /// OutQuad by default.
  Tween Eased(Ease ease) const;
  /// The start value is read after the delay.
  Tween Delayed(float seconds) const;
  /// How often it runs in all, or `kForever`.
  Tween Loops(int count, LoopStyle style = LoopStyle::Restart) const;
  /// Ignores the time scale.
  Tween Unscaled() const;

  /// At most one of these two is called, once, when the tween is no longer active: the first when
  /// it reaches its end or is completed, the second when it is killed. Neither is called once the
  /// tween's target is gone. Name an `owner` unless the callback uses only the target's own object.
  Tween OnComplete(std::function<void()> callback) const;
  Tween OnKill(std::function<void()> callback) const;
  template <class Owner, class Callback>
  Tween OnComplete(Owner& owner, Callback callback) const {
    return OnComplete(WhileAlive(owner, std::move(callback)));
  }
  template <class Owner, class Callback>
  Tween OnKill(Owner& owner, Callback callback) const {
    return OnKill(WhileAlive(owner, std::move(callback)));
  }

  /// Until it ends; a delayed or paused one counts.
  bool IsActive() const;
  /// Ends it where it stands.
  void Kill() const;
  /// Jumps to its end, within this call. An endless one ends with its first loop.
  void Complete() const;
  void Pause() const;
  void Resume() const;

 private:
  friend class TweenRunner;

  explicit Tween(std::weak_ptr<TweenRun> run) : run(std::move(run)) {}

  /// `callback` is a method of the owner or a function without parameters.
  template <class Owner, class Callback>
  static std::function<void()> WhileAlive(Owner& owner, Callback callback) {
    return [ref = Ref<Owner>(owner), callback = std::move(callback)] {
      if (!ref) return;
      if constexpr (std::is_member_function_pointer_v<Callback>) {
        (ref.Get()->*callback)();
      } else {
        callback();
      }
    };
  }

  template <class Change>
  Tween Edit(Change change) const;

  std::weak_ptr<TweenRun> run;
};

}  // namespace velkor
