#pragma once

#include "platform/scene/component.h"

namespace velkor {

/// Fades, or takes out of play, everything on its object and below. Nested groups combine.
class CanvasGroup : public Component {
 public:
  static void Describe(TypeBuilder<CanvasGroup>& type);

  /// False when a group at or above `object` has its controls switched off.
  static bool AllowsInteraction(const SceneObject& object);

  float Alpha() const { return alpha; }
  /// Clamps to 0..1.
  void SetAlpha(float newAlpha);

  bool interactable = true;
  bool blocksRaycasts = true;  ///< When false, pointers pass through.

 private:
  float alpha = 1;
};

}  // namespace velkor
