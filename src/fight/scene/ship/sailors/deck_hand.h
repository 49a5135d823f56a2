#pragma once

#include <functional>
#include <string>

#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

class SkeletonAnimation;

/// Puts a figure into one of the five sailors' skins, "A" to "E", by chance.
void WearAnySailorSkin(SkeletonAnimation& figure);

/// A figure that walks about a deck and waits, on engine time: what the sailors of a ship battle
/// and of a duel have in common. Points are in its parent's space.
class DeckHand : public Component {
 public:
  using Action = std::function<void()>;

  static void Describe(TypeBuilder<DeckHand>& type);

  /// Replaces the wait that is under way.
  void Wait(float seconds, Action callback);
  /// Ends its walk where it stands, without the callback.
  void Stop();

  bool isBusying = false;
  float speed = 1.4f;  ///< Units a second.

 protected:
  static constexpr Vector3 kLeftDoor{-6.5f, 0, -3.5f};
  static constexpr Vector3 kRightDoor{6.5f, 0, -3.5f};

  void OnWake() override;
  void OnFrame() override;

  /// Faces `target` and goes there at an even pace. `callback` may be empty.
  void Walk(Vector3 target, float seconds, Action callback);
  bool IsOnTheLeft() const;
  Vector3 NearerDoor() const { return IsOnTheLeft() ? kLeftDoor : kRightDoor; }

  Ref<SkeletonAnimation> skeleton;  ///< Its object's, if that has one.

 private:
  float waitTime = 0;  ///< When `waitCallback` is due.
  Action waitCallback;
};

}  // namespace velkor
