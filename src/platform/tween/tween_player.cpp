/*
 * Plays the tween that its settings describe, by writing one named field through an
 * `AnimatedField`.
 */
#include "platform/tween/tween_player.h"

#include "platform/tween/animated_field.h"
#include "platform/tween/tweens.h"

namespace velkor {

void TweenPlayer::Restart() {
  Stop();
  const AnimatedField animated(target ? *target : GetTransform(), field);
  // Filled in once and then kept, so a later restart returns to this value and not to wherever the
  // field was stopped.
  if (from.empty()) {
    const Channels found = animated.Get();
    from = {found.x, found.y, found.z, found.w};
  }
  const auto set = [animated](Channels value) {
    if (animated.Exists()) animated.Set(value);
  };
  set(Channels::Of(from));
  tween = Tweens::Value(this, Channels::Of(from), Channels::Of(to), duration, set);
  tween.Eased(ease).Delayed(delay).Loops(loops, loopStyle);
  if (unscaled) tween.Unscaled();
}

void TweenPlayer::OnStart() {
  if (playOnStart && !IsPlaying()) Restart();
}

}  // namespace velkor
