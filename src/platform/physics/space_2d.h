#pragma once

#include <memory>
#include <vector>

#include "platform/physics/collider_2d.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"

class b2DynamicTree;

namespace velkor {

/// The running 2-D colliders, in a tree of boxes. One that has changed is put right just before the
/// next query or step, so both always see the scene as it is.
class Space2D final : public FrameService {
 public:
  Space2D();
  ~Space2D() override;

  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void MarkStale(Collider2D& collider);

  const std::vector<Collider2D*>& Colliders() const { return colliders; }
  std::vector<Ref<Collider2D>> Overlap(const Shape2D& shape, LayerMask mask);
  std::vector<Hit2D> Cast(Vector2 origin, Vector2 direction, float reach, LayerMask mask);

  void OnPhase(Phase phase) override;

 private:
  void Refresh();
  void Place(Collider2D& collider);
  void Unplace(Collider2D& collider);
  void FindNeighbours();
  static bool MayMakeContact(const Collider2D& a, const Collider2D& b);

  template <class Visit>
  void ForEachNear(Vector2 min, Vector2 max, Visit visit) const;

  std::unique_ptr<b2DynamicTree> tree;
  std::vector<Collider2D*> colliders;
  std::vector<Ref<Collider2D>> stale;
  /// The pairs whose boxes in the tree overlap. Those are roomy, so most steps change few pairs.
  std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> neighbours;
  ContactTracker contacts;
};

}  // namespace velkor
