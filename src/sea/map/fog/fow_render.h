#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace velkor {

class Material;

/// Feeds the fog of war to the material of the overlay that it is on.
class FOWRender : public Component {
 public:
  static void Describe(TypeBuilder<FOWRender>& type);

  void Activate(bool active) { Owner().SetActive(active); }
  bool IsActive() const { return Owner().IsActive(); }

  Color unexploredColor = kBlack.WithAlpha(250 / 255.0f);
  Color exploredColor = kBlack.WithAlpha(200 / 255.0f);
  Ref<Material> mMat;  ///< Unless it is set, that of the first renderer at or below its object.

 private:
  void OnStart() override;
  void FeedMaterial();
};

}  // namespace velkor
