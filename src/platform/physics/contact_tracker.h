#pragma once

#include <utility>
#include <vector>

#include "platform/physics/collider.h"

namespace velkor {

/// Turns the pairs of colliders that touch in each step into entering, staying and leaving.
class ContactTracker {
 public:
  /// Notes a pair of this step, in either order, once.
  void Add(Collider& a, Collider& b);
  /// Tells the listeners: first of what has parted, then of what touches, oldest colliders first.
  void FinishStep();

 private:
  struct Contact {
    bool operator<(const Contact& other) const { return turns < other.turns; }
    /// False once a listener has switched either collider off.
    bool IsIntact() const;

    std::pair<long, long> turns;
    Ref<Collider> first;
    Ref<Collider> second;
    bool wasAnnounced = false;
  };

  static void Announce(const Contact& contact, ContactChange change);
  static void Tell(const Collider& own, Collider& other, ContactChange change);
  static void Tell(const SceneObject& object, Collider& other, ContactChange change);

  std::vector<Contact> current;
  std::vector<Contact> previous;  ///< Sorted.
};

}  // namespace velkor
