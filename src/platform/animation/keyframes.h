#pragma once

#include <vector>

#include "platform/core/json.h"
#include "platform/tween/animated_field.h"
#include "platform/tween/ease.h"

namespace velkor {

/// A value that changes over time. See docs/content/animation.md.
class Keyframes {
 public:
  Keyframes() = default;
  /// Null gives no keys. `ease` is for the keys that name none.
  Keyframes(const Json& json, Ease ease);

  bool IsEmpty() const { return keys.empty(); }
  /// The time of the last key.
  float End() const { return keys.empty() ? 0 : keys.back().time; }
  /// It must have keys.
  Channels At(float time) const;

 private:
  struct Key {
    float time;
    Channels value;
    Ease ease;  ///< Towards the next key.
  };

  std::vector<Key> keys;
};

}  // namespace velkor
