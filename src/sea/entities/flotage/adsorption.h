#pragma once

#include <optional>

#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

/// Flies its object to a point, by default to where the player's ship is, and destroys it there.
class Adsorption : public Component {
 public:
  static void Describe(TypeBuilder<Adsorption>& type);

  void SetEndPosition(Vector3 position) { end = position; }

  float speed = 3;  ///< The flight takes 1 / `speed` seconds, however far it is.

 private:
  void OnStart() override;
  void OnFrame() override;

  Vector3 start;
  std::optional<Vector3> end;
  float deathTime = 0;  ///< The share of the flight that is over.
};

}  // namespace velkor
