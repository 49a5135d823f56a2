#pragma once

#include "platform/core/color.h"
#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

/// What falls on lit materials.
struct Lighting {
  Vector3 towardsLight = kUp;
  Color direct = kBlack;
  Color ambient{0.6f, 0.6f, 0.64f};
};

/// A sun that shines along its object's +z. Only one counts: the last that was enabled.
class Light : public Component {
 public:
  static void Describe(TypeBuilder<Light>& type);

  /// With no light running there is ambient light alone.
  static Lighting Current();

  Color color;
  float intensity = 0.55f;
  Color ambient = Lighting().ambient;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace velkor
