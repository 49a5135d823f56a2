#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace velkor {

/// A tween that is set up in a template: it takes one field of a component to a value.
class TweenPlayer : public Component {
 public:
  static void Describe(TypeBuilder<TweenPlayer>& type);

  /// Goes back to the start value and plays from there.
  void Restart();
  /// Where it stands.
  void Stop() { tween.Kill(); }
  bool IsPlaying() const { return tween.IsActive(); }

  Ref<Component> target;  ///< Its own transform when none.
  std::string field = "localScale";
  /// One number for each of the field's. Without `from`, it is what the first play finds.
  std::vector<float> from;
  std::vector<float> to;
  float duration = 1;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;  ///< -1 for ever.
  LoopStyle loopStyle = LoopStyle::Restart;
  bool unscaled = false;
  bool playOnStart = true;

 private:
  void OnStart() override;

  Tween tween;
};

}  // namespace velkor
