/*
 * Compares the pairs of this step with those of the last one. Add collects pairs while the step
 * runs; FinishStep sorts them, walks both sorted lists side by side, announces the changes and
 * keeps the new list for next time. Each change is told to both sides, on the collider's own
 * object and on its body's root.
 */
#include "platform/physics/contact_tracker.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/physics/contact_listener.h"

namespace velkor {

bool ContactTracker::Contact::IsIntact() const {
  return first->IsRunning() && second->IsRunning() &&
         turns == std::pair(first->Turn(), second->Turn());
}

void ContactTracker::Add(Collider& a, Collider& b) {
  // Turns 7 and 3 are stored as {3, 7}, so a pair compares equal between steps whichever collider
  // came first.
  if (a.Turn() > b.Turn()) return Add(b, a);
  current.push_back({{a.Turn(), b.Turn()}, a, b});
}

void ContactTracker::FinishStep() {
  std::sort(current.begin(), current.end());

  auto match = current.begin();
  for (const Contact& old : previous) {
    while (match != current.end() && *match < old)
      ++match;
    // A pair that was never announced as entered gets no exit either.
    if (match != current.end() && match->turns == old.turns) {
      match->wasAnnounced = old.wasAnnounced;
    } else if (old.wasAnnounced && old.first && old.second) {
      Announce(old, ContactChange::Left);
    }
  }

  for (Contact& contact : current) {
    // The pair stays in the list with its flag unchanged, so if it was announced before, its exit
    // can still follow in the next step.
    if (!contact.IsIntact()) continue;
    Announce(contact, contact.wasAnnounced ? ContactChange::Stayed : ContactChange::Entered);
    contact.wasAnnounced = true;
  }

  previous.swap(current);
  current.clear();
}

void ContactTracker::Announce(const Contact& contact, ContactChange change) {
  Tell(*contact.first, *contact.second, change);
  Tell(*contact.second, *contact.first, change);
}

void ContactTracker::Tell(const Collider& own, Collider& other, ContactChange change) {
  const Ref<SceneObject> root = own.BodyRoot();
  Tell(own.Owner(), other, change);
  // A root that is the owner itself has just been told.
  if (root && root.Get() != &own.Owner()) Tell(*root, other, change);
}

void ContactTracker::Tell(const SceneObject& object, Collider& other, ContactChange change) {
  // By index: a listener may add components.
  for (size_t i = 0, count = object.Components().size(); i < count; ++i) {
    // The count was taken before the loop, so a listener added by a hook does not hear of this
    // contact.
    if (auto* listener = dynamic_cast<ContactListener*>(object.Components()[i].get())) {
      Guarded([&] { other.Introduce(*listener, change); });
    }
  }
}

}  // namespace velkor
