#pragma once

namespace velkor {

class Collider2D;
class Collider3D;

/// Implemented by a component to hear of the contacts of the colliders on its object and, if that
/// has a `Body2D`, below it. The hooks run after the fixed step, once for each pair of colliders,
/// also while the component is disabled. A contact ends with an exit unless a collider is
/// destroyed.
class ContactListener {
 public:
  virtual void OnContactEnter(Collider2D& /*other*/) {}
  /// In every step between the entering and the leaving one.
  virtual void OnContactStay(Collider2D& /*other*/) {}
  virtual void OnContactExit(Collider2D& /*other*/) {}

  virtual void OnContactEnter3D(Collider3D& /*other*/) {}
  virtual void OnContactStay3D(Collider3D& /*other*/) {}
  virtual void OnContactExit3D(Collider3D& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace velkor
