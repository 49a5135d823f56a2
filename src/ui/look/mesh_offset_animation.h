#pragma once

#include "platform/scene/component.h"

namespace velkor {

class Material;

/// Scrolls the main texture of its object's renderer sideways.
class MeshOffsetAnimation : public Component {
 public:
  static void Describe(TypeBuilder<MeshOffsetAnimation>& type);

  float speed = 1;  ///< Texture widths a second.

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<Material> material;
};

}  // namespace velkor
