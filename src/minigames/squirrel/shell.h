#pragma once

#include "platform/core/vector.h"
#include "platform/physics/contact_listener.h"
#include "platform/scene/component.h"

namespace velkor {

/// A shot of the squirrel shooter. It flies in a straight line, shrinking with distance, and kills
/// every squirrel that its 3-D trigger passes.
class Shell : public Component, public ContactListener {
 public:
  static void Describe(TypeBuilder<Shell>& type);

  /// From where it is to `targetPos`.
  void Fire();
  void Disappear();

  void OnContactEnter3D(Collider3D& other) override { OnContactStay3D(other); }
  void OnContactStay3D(Collider3D& other) override;

  Vector3 targetPos;       ///< An anchored position.
  float moveSpeed = 1;     ///< Flights a second.
  bool disappear = false;  ///< The flight is over.
  int doubleHitCount = 0;  ///< Kills in this flight.

 private:
  void OnFrame() override;
  void ShowFlight();

  bool startMove = false;
  Vector3 startPos;
  float time = 0;  ///< Of the flight, from 0 to 1.
};

}  // namespace velkor
