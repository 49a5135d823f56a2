#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace velkor {

class Material;

/// Pulses the emission colour of its object's renderer.
class Glinting : public Component {
 public:
  static void Describe(TypeBuilder<Glinting>& type);

  /// Starts over from the lowest brightness.
  void StartGlinting();
  void StopGlinting();

  Color color{1, 0, 1, 1};  ///< Gives the hue and the saturation.
  float minBrightness = 0;  ///< 0..1, and below the maximum.
  float maxBrightness = 0.5f;
  float rate = 1;  ///< Sweeps between the two a second, 0.2..30.
  bool autoStart = false;

 private:
  void OnStart() override;
  /// Puts right, with an error each, the values that a template has out of range.
  void Validate();
  Material& GetMaterial() const;
  Routine Glint();

  RoutineId glinting = 0;
};

}  // namespace velkor
