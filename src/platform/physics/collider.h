#pragma once

#include <optional>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"

namespace velkor {

class ContactListener;

enum class ContactChange { Entered, Stayed, Left };

/// A shape that follows its object, for contacts, queries and picking. Nothing is ever pushed back.
class Collider : public Component {
 public:
  static void Describe(TypeBuilder<Collider>& type);

  virtual Bounds WorldBounds() const = 0;
  /// How far along the ray it is met, if it is.
  virtual std::optional<float> DistanceAlong(const Ray& ray) const = 0;

  /// Rises with every collider that is switched on, so it also tells two spells of one apart.
  long Turn() const { return turn; }

  /// Two colliders make contact only if one of them is a trigger.
  bool isTrigger = false;
  /// Whether a touch can pick it. Clear it on zones that a finger should pass through.
  bool isPickable = true;

 protected:
  void OnEnable() override;

 private:
  friend class ContactTracker;

  /// The object that hears of its contacts besides its own, if any.
  virtual Ref<SceneObject> BodyRoot() const { return nullptr; }
  /// Calls the listener's hook for this change, with this collider as the other one.
  virtual void Introduce(ContactListener& listener, ContactChange change) = 0;

  long turn = 0;
};

}  // namespace velkor
