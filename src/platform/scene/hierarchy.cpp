/*
 * Owns the top-level objects and moves whole trees in and out of the lists that hold them. A new
 * tree is checked, linked and posed before it is activated, so its hooks find it in place.
 * Destruction goes through a queue, which DestroyDue empties round by round; closing a scene
 * queues its roots and drains the queue at once. An object's scene number counts only while it is
 * at the top, since below that its root decides.
 */
#include "platform/scene/hierarchy.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

/// Trees are walked by recursion, so their depth is bounded.
constexpr int kMaxDepth = 500;
/// Hooks that make new objects while the old ones go must not keep the unloading going for ever.
constexpr int kMaxUnloadRounds = 16;

/// How many levels lie below the object.
int HeightOf(const SceneObject& object) {
  int height = 0;
  for (const auto& child : object.Children()) {
    height = std::max(height, HeightOf(*child) + 1);
  }
  return height;
}

[[noreturn]] void FailTooDeep() {
  throw Error("objects are nested too deeply");
}

void CheckParent(const SceneObject& parent, const SceneObject& child) {
  // The depth starts with the levels under the child and gains one for each object above it. A
  // child of height 2 under a parent that has two ancestors gives 2 + 3 = 5 levels below the root.
  // The same climb finds a cycle, if it meets the child on the way.
  int depth = HeightOf(child);
  for (const SceneObject* above = &parent; above; above = above->Parent()) {
    if (above == &child) throw Error("{} cannot be put under itself", child.Path());
    if (++depth > kMaxDepth) FailTooDeep();
  }
  if (parent.IsTemplate()) throw Error("the template {} cannot take children", parent.Path());
}

}  // namespace

Ref<SceneObject> Hierarchy::Insert(std::unique_ptr<SceneObject> tree, Ref<Transform> parent) {
  SceneObject& object = *tree;
  SceneObject* above = parent ? &parent->Owner() : nullptr;
  if (above) CheckParent(*above, object);

  Link(std::move(tree), above, MainScene());
  object.transform->OnNewParent();
  object.RefreshActive();
  if (above) above->Notify(&Component::OnChildrenChanged);
  return object;
}

void Hierarchy::Move(SceneObject& object, SceneObject* parent) {
  // Both checks come before the unlinking, so a refused move leaves the tree as it was.
  if (object.IsTemplate()) throw Error("the template {} cannot be moved", object.Path());
  if (parent) CheckParent(*parent, object);

  // The old root's scene goes along, so an object moved to the top still closes with the scene it
  // lived in.
  const SceneObject* top = &object;
  while (top->parent) {
    top = top->parent;
  }
  const int scene = top->scene;
  Link(Unlink(object), parent, scene);
}

void Hierarchy::CheckHeight(const SceneObject& tree) {
  if (HeightOf(tree) > kMaxDepth) FailTooDeep();
}

std::vector<std::unique_ptr<SceneObject>>& Hierarchy::SiblingsOf(const SceneObject& object) {
  return object.parent ? object.parent->children : roots;
}

void Hierarchy::OpenScene(const std::string& name, std::unique_ptr<SceneObject> content) {
  if (scenes.empty()) World::Current().clock.sceneLoadedAt = World::Current().clock.scaled;
  scenes.push_back({++lastSceneId, name});

  // All are in place and active before the first wakes, so that it can find the others.
  std::vector<SceneObject*> active;
  for (std::unique_ptr<SceneObject>& root : content->children) {
    SceneObject& object = *root;
    Link(std::move(root), nullptr, lastSceneId);
    object.transform->OnNewParent();
    object.MarkActive(active);
  }
  SceneObject::RefreshComponents(active);
}

void Hierarchy::CloseScene(const std::string& name) {
  const auto scene = std::ranges::find(scenes, name, &Scene::name);
  if (scene == scenes.end()) return;
  const int id = scene->id;
  Unload([id](const SceneObject& root) { return root.scene == id; });
  // The entry goes last. While it is the main scene, objects that hooks create still get its id,
  // and the next round of Unload finds them.
  std::erase_if(scenes, [id](const Scene& open) { return open.id == id; });
}

void Hierarchy::CloseAllScenes() {
  Unload([](const SceneObject& root) { return root.scene != kKeptScene; });
  scenes.clear();
}

std::vector<std::string> Hierarchy::OpenSceneNames() const {
  std::vector<std::string> names;
  for (const Scene& scene : scenes) {
    names.push_back(scene.name);
  }
  return names;
}

void Hierarchy::QueueDestroy(SceneObject& object, Ref<Component> component, float delay) {
  if (object.IsTemplate()) throw Error("the template {} cannot be destroyed", object.Path());
  const double due = delay > 0 ? World::Current().clock.Now() + delay : 0;
  // Whether the whole object is meant must be recorded now, because the component's reference also
  // reads as empty once that component is gone.
  queue.push_back({object, component, !component, due});
}

void Hierarchy::DestroyDue() {
  const double now = World::Current().clock.scaled;
  const auto isDue = [now](const Doomed& doomed) { return doomed.due <= now || !doomed.object; };

  // Hooks may doom more, which go in a further round.
  while (std::ranges::any_of(queue, isDue)) {
    std::vector<Doomed> round;
    std::ranges::copy_if(queue, std::back_inserter(round), isDue);
    std::erase_if(queue, isDue);

    // The hooks of the whole round run before anything is freed, so doomed objects can still reach
    // each other. Freeing one may empty later entries, as when a parent and its child are both
    // queued, and Free passes over those.
    for (const Doomed& doomed : round) {
      if (doomed.isWholeObject && doomed.object) Finish(*doomed.object);
      if (doomed.component) doomed.component->Finish();
    }
    World::Get<Scheduler>().Sweep();
    for (const Doomed& doomed : round) {
      Free(doomed);
    }
  }
}

void Hierarchy::DestroyEverything() {
  Unload([](const SceneObject&) { return true; });
}

int Hierarchy::MainScene() {
  if (scenes.empty()) scenes.push_back({++lastSceneId, ""});
  return scenes.front().id;
}

void Hierarchy::Link(std::unique_ptr<SceneObject> object, SceneObject* parent, int scene) {
  // The parent must be set first, as SiblingsOf picks the list by it.
  object->parent = parent;
  object->scene = scene;
  SiblingsOf(*object).push_back(std::move(object));
}

std::unique_ptr<SceneObject> Hierarchy::Unlink(SceneObject& object) {
  auto& siblings = SiblingsOf(object);
  const auto place = std::ranges::find(siblings, &object, &std::unique_ptr<SceneObject>::get);
  // Ownership leaves the slot before the erase, which would otherwise delete the object.
  std::unique_ptr<SceneObject> owned = std::move(*place);
  siblings.erase(place);
  return owned;
}

// Each round queues the matching roots, destroys them and then looks again for new ones made by
// hooks. The loop over the roots only queues, because destroying would change the list under it.
template <class Predicate>
void Hierarchy::Unload(Predicate isInScene) {
  isUnloading = true;
  for (int round = 0; round < kMaxUnloadRounds; ++round) {
    for (const auto& root : roots) {
      if (isInScene(*root)) QueueDestroy(*root, nullptr, 0);
    }
    DestroyDue();
  }
  isUnloading = false;
}

void Hierarchy::Finish(SceneObject& object) {
  // Hooks may add, move or rescue children, so look again until every one is done.
  for (bool isDone = false; !isDone;) {
    std::vector<SceneObject*> living;
    object.Walk(Search::All, [&](SceneObject& below) {
      if (!below.isDying) living.push_back(&below);
      return false;
    });
    isDone = living.empty();

    for (SceneObject* below : living) {
      // A hook of an earlier object in the list may have moved this one out of the tree, which
      // spares it.
      if (!below->transform->IsChildOf(*object.transform)) continue;
      // Set before the hooks run: the next search then skips the object, so the loop can end, and
      // AddComponent refuses it, so the list below does not grow while it is walked.
      below->isDying = true;
      for (const auto& component : below->components) {
        component->Finish();
      }
    }
  }
}

void Hierarchy::Free(const Doomed& doomed) {
  if (doomed.component) {
    // The rosters hold bare pointers, so the component must leave them before its memory goes.
    World::Get<Lifecycle>().Prune();
    auto& components = doomed.object->components;
    const auto place =
        std::ranges::find(components, doomed.component.Get(), &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> owned = std::move(*place);
    components.erase(place);
  } else if (doomed.isWholeObject && doomed.object) {
    // Another's hook may have put something new under it since its own hooks ran.
    Finish(*doomed.object);
    World::Get<Lifecycle>().Prune();
    // Read now, since the next line frees the whole tree: nobody keeps what Unlink returns.
    SceneObject* parent = doomed.object->parent;
    Unlink(*doomed.object);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
  }
}

}  // namespace velkor
