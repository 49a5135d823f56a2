/*
 * Forwards the six listener hooks to three script events: the 2-D and the 3-D hook for entering
 * raise the same event, and so do those for staying and for leaving.
 */
#pragma once

#include "platform/core/event.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collider_3d.h"
#include "platform/physics/contact_listener.h"

namespace velkor {

/// Passes its object's contacts on to scripts. Each event is given the other collider.
class ContactEvents final : public Component, public ContactListener {
 public:
  static void Describe(TypeBuilder<ContactEvents>& type);

  // Typed by the base class, so that one event can carry colliders of both kinds.
  Event<Ref<Collider>> onEnter;
  Event<Ref<Collider>> onStay;
  Event<Ref<Collider>> onExit;

 private:
  void OnContactEnter(Collider2D& other) override { onEnter(other); }
  void OnContactStay(Collider2D& other) override { onStay(other); }
  void OnContactExit(Collider2D& other) override { onExit(other); }
  void OnContactEnter3D(Collider3D& other) override { onEnter(other); }
  void OnContactStay3D(Collider3D& other) override { onStay(other); }
  void OnContactExit3D(Collider3D& other) override { onExit(other); }
};

}  // namespace velkor
