#pragma once

#include "platform/scene/component.h"

namespace velkor {

class Material;

/// Scrolls the main texture of its object's renderer sideways.
class MeshOffsetAnimation : public Component {
 public:
  static void Describe(TypeBuilder<MeshOffsetAnimation>& type);

  static inline float MoveSpeed = 0;  ///< The `speed` of the one that woke last.

  float speed = 1;  ///< Texture widths a second.

 private:
  void OnWake() override { MoveSpeed = speed; }
  void OnStart() override;
  void OnFrame() override;

  Ref<Material> material;
};

}  // namespace velkor
