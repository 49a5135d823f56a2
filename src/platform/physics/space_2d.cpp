/*
 * Keeps colliders in a tree of boxes and answers overlap queries, ray casts and the contacts step
 * from it. A change only queues the collider as stale; queries and steps call `Refresh` before
 * they read the tree. The tree yields candidates by box, then the exact shapes decide. Pairs of
 * neighbours last from step to step, and `hasNewBox` marks the colliders whose pairs must be found
 * afresh.
 */
#include "platform/physics/space_2d.h"

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>

namespace velkor {
namespace {

/// On each side of a moving collider, as a share of its size.
constexpr float kRoomToMove = 0.25f;

b2AABB BoxOf(Vector2 min, Vector2 max) {
  return {{min.x, min.y}, {max.x, max.y}};
}

}  // namespace

// `visit` also gets colliders that are merely near, since the tree's boxes are roomy. It must not
// create or destroy proxies, as the tree is still being walked.
template <class Visit>
void Space2D::ForEachNear(Vector2 min, Vector2 max, Visit visit) const {
  struct Callback {
    bool QueryCallback(int proxy) {
      visit(*static_cast<Collider2D*>(tree.GetUserData(proxy)));
      return true;
    }

    const b2DynamicTree& tree;
    Visit& visit;
  } callback{*tree, visit};
  tree->Query(&callback, BoxOf(min, max));
}

Space2D::Space2D() : tree(std::make_unique<b2DynamicTree>()) {}

Space2D::~Space2D() = default;

void Space2D::Add(Collider2D& collider) {
  colliders.push_back(&collider);
  MarkStale(collider);
}

void Space2D::Remove(Collider2D& collider) {
  std::erase(colliders, &collider);
  Unplace(collider);
}

void Space2D::MarkStale(Collider2D& collider) {
  if (!std::exchange(collider.isStale, true)) stale.push_back(collider);
}

std::vector<Ref<Collider2D>> Space2D::Overlap(const Shape2D& shape, LayerMask mask) {
  std::vector<Ref<Collider2D>> found;
  if (!shape.IsUsable()) return found;

  Refresh();
  ForEachNear(shape.Min(), shape.Max(), [&](Collider2D& collider) {
    if (mask.Contains(collider.Owner().Layer()) && collider.shape.Overlaps(shape)) {
      found.push_back(collider);
    }
  });
  // The tree's order depends on how it was built, so the result is put in order of `Turn`.
  if (found.size() > 1) std::ranges::sort(found, {}, [](auto each) { return each->Turn(); });
  return found;
}

std::vector<Hit2D> Space2D::Cast(Vector2 origin, Vector2 direction, float reach, LayerMask mask) {
  std::vector<Hit2D> hits;
  // Keeps an infinite reach usable: infinity times a zero in `direction` would be NaN, and the
  // cast would find nothing.
  reach = std::min(reach, 4 * Shape2D::kWorldLimit);
  const Vector3 end(origin + direction * reach);
  if (!end.IsFinite() || reach < 0) return hits;

  Refresh();
  Bounds swept{end, end};
  swept.Encapsulate(Vector3(origin));
  ForEachNear(swept.min.XY(), swept.max.XY(), [&](Collider2D& collider) {
    if (!mask.Contains(collider.Owner().Layer())) return;
    if (const auto entry = collider.shape.Cast(origin, direction, reach)) {
      hits.push_back({collider, entry->point, entry->distance});
    }
  });
  std::ranges::sort(hits, {},
                    [](const Hit2D& hit) { return std::pair(hit.distance, hit.collider->Turn()); });
  return hits;
}

void Space2D::OnPhase(Phase phase) {
  if (phase != Phase::Contacts) return;

  Refresh();
  FindNeighbours();
  for (const auto& [a, b] : neighbours) {
    if (MayMakeContact(*a, *b) && a->shape.Overlaps(b->shape)) contacts.Add(*a, *b);
  }
  contacts.FinishStep();
}

void Space2D::FindNeighbours() {
  std::erase_if(neighbours, [](const auto& pair) {
    return !pair.first || !pair.second || pair.first->hasNewBox || pair.second->hasNewBox;
  });

  for (Collider2D* collider : colliders) {
    if (!collider->hasNewBox || collider->proxy == Collider2D::kNoProxy) continue;
    // A neighbour that is still to come will find this one in its turn.
    const auto [min, max] = tree->GetFatAABB(collider->proxy);
    ForEachNear({min.x, min.y}, {max.x, max.y}, [&](Collider2D& other) {
      // The collider's own flag is still set, so it skips itself. If A and B are both new, A skips
      // B, then B finds A, and the pair is listed once.
      if (!other.hasNewBox) neighbours.emplace_back(collider, other);
    });
    collider->hasNewBox = false;
  }
}

/// Two without a body count as being in the same one.
bool Space2D::MayMakeContact(const Collider2D& a, const Collider2D& b) {
  return a.body != b.body && (a.isTrigger || b.isTrigger);
}

void Space2D::Refresh() {
  for (const Ref<Collider2D> collider : stale) {
    if (!collider) continue;
    collider->isStale = false;
    // One that has stopped loses its flag but stays out of the tree.
    if (collider->IsRunning()) Place(*collider);
  }
  stale.clear();
}

void Space2D::Place(Collider2D& collider) {
  collider.shape = collider.WorldShape();
  if (!collider.shape.IsUsable()) return Unplace(collider);

  const Vector2 min = collider.shape.Min();
  const Vector2 max = collider.shape.Max();
  const bool isPlaced = collider.proxy != Collider2D::kNoProxy;
  if (isPlaced && tree->GetFatAABB(collider.proxy).Contains(BoxOf(min, max))) return;

  // What has moved once is likely to move on.
  const Vector2 room = isPlaced ? (max - min) * kRoomToMove : Vector2();
  // A collider 2 wide that left its box gets 0.5 on each side, so 3 in all, before Box2D adds its
  // own margin.
  Unplace(collider);
  collider.proxy = tree->CreateProxy(BoxOf(min - room, max + room), &collider);
}

void Space2D::Unplace(Collider2D& collider) {
  if (collider.proxy != Collider2D::kNoProxy) tree->DestroyProxy(collider.proxy);
  collider.proxy = Collider2D::kNoProxy;
  // Set on removal too, so the old pairs are dropped even if it is placed again before the next
  // step.
  collider.hasNewBox = true;
}

}  // namespace velkor
