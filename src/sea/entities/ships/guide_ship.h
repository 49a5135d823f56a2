#pragma once

#include "platform/scene/component.h"

namespace velkor {

class Material;
class MeshRenderer;

/// Lays a ghostly glow over a new ship model for three seconds, and then removes itself.
class GuideShip : public Component {
 public:
  static void Describe(TypeBuilder<GuideShip>& type);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  Ref<MeshRenderer> meshRenderer;
  Ref<Material> material;
  std::vector<Ref<Material>> oldMaterial;
  float startTime = 0;
};

}  // namespace velkor
