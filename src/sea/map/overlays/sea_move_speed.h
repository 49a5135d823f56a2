#pragma once

#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

/// Makes the water of its object's mesh renderer drift.
class SeaMoveSpeed : public Component {
 public:
  static void Describe(TypeBuilder<SeaMoveSpeed>& type);

  /// The drift of the sea that started last, which what floats in a fight shares.
  static Vector3 Speed();
  static void SetSpeed(Vector3 value);

  /// Of the water's material.
  void SetFloat(const std::string& key, float value);

  Vector3 speed;  ///< World units a second.

 private:
  void OnStart() override { SetSpeed(speed); }
  void OnFrame() override;

  std::optional<Vector3> curSpeed;  ///< What the material has.
};

}  // namespace velkor
