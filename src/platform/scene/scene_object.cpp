/*
 * Builds scene objects and carries changes of their state through the tree. A new object has its
 * transform as its first component and counts as a template until Hierarchy::Insert links it and
 * has it refreshed. Activation then goes down the tree to set flags and collect what changed, and
 * the components react afterwards. Notifications reach running components only, while creation,
 * copying and destruction are handed to the hierarchy.
 */
#include "platform/scene/scene_object.h"

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/scene/hierarchy.h"
#include "platform/scene/layers.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/tree_builder.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

/// The serial of the world's newest component.
struct ComponentSerials {
  long last = 0;
};

Ref<SceneObject> CreateWith(const TypeInfo& transformType, std::string name,
                            Ref<Transform> parent) {
  std::unique_ptr<SceneObject> object = TreeBuilder::NewObject(std::move(name), transformType);
  // Set before the insertion, so the parent's OnChildrenChanged already sees the right layer.
  if (parent) object->SetLayer(parent->Owner().Layer());
  return World::Get<Hierarchy>().Insert(std::move(object), parent);
}

/// The objects of a list as they are now, for walks whose hooks may change it.
std::vector<SceneObject*> Snapshot(const std::vector<std::unique_ptr<SceneObject>>& objects) {
  std::vector<SceneObject*> snapshot;
  snapshot.reserve(objects.size());
  for (const auto& object : objects) {
    snapshot.push_back(object.get());
  }
  return snapshot;
}

}  // namespace

SceneObject::SceneObject(std::string name, const TypeInfo& transformType) : name(std::move(name)) {
  // It must be the first component, because the loops that call hooks start at index 1 to pass it
  // by.
  transform = static_cast<Transform*>(&Attach(transformType));
}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
  return CreateWith(TypeOf<Transform>(), std::move(name), parent);
}

Ref<SceneObject> SceneObject::CreateRect(std::string name, Ref<Transform> parent) {
  return CreateWith(TypeOf<RectTransform>(), std::move(name), parent);
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
  const size_t slash = path.find('/');
  Ref<SceneObject> found;
  const auto matches = [&](SceneObject& object) {
    // For "a/b/c" the walk stops at objects named a, and the transform of each looks for "b/c"
    // from there.
    if (object.name != path.substr(0, slash)) return false;
    const Ref<Transform> end = slash == std::string_view::npos
                                   ? object.transform
                                   : object.transform->Find(path.substr(slash + 1));
    // This also turns down a switched-off root, which Walk visits all the same. The search then
    // goes on to the next match.
    if (end && end->Owner().isActiveInScene) found = end->Owner();
    return static_cast<bool>(found);
  };
  for (const auto& root : Roots()) {
    if (root->Walk(Search::Active, matches)) break;
  }
  return found;
}

const std::vector<std::unique_ptr<SceneObject>>& SceneObject::Roots() {
  return World::Get<Hierarchy>().Roots();
}

RectTransform& SceneObject::GetRectTransform() const {
  RectTransform* rect = transform->AsRect();
  if (!rect) throw Error("{} has no RectTransform", Path());
  return *rect;
}

std::string SceneObject::Path() const {
  return parent ? parent->Path() + '/' + name : name;
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(isActive, active) == active) return;
  RefreshActive();
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

bool SceneObject::IsTemplate() const {
  return parent ? parent->IsTemplate() : scene == Hierarchy::kNoScene;
}

void SceneObject::SetLayer(int newLayer) {
  if (newLayer < 0 || newLayer >= Layers::kCount) throw Error("there is no layer {}", newLayer);
  layer = newLayer;
}

void SceneObject::KeepAcrossScenes() {
  // A template must keep kNoScene, since that value is what marks it as one.
  if (!parent && !IsTemplate()) scene = Hierarchy::kKeptScene;
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
  if (isDying) throw Error("{} is being destroyed", Path());
  Component& component = TreeBuilder::AddComponent(*this, type);
  component.Refresh();
  return component;
}

bool SceneObject::CallComponents(std::string_view method, std::span<const ValueView> arguments) {
  bool wasHeard = false;
  // The count is fixed first, so components added by a called method are not called themselves.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    const bool succeeded =
        Guarded([&] { wasHeard |= CallByName(*components[i], method, arguments); });
    // A method that threw was found, though the exception skipped the assignment above, so it
    // counts as heard.
    wasHeard |= !succeeded;
  }
  return wasHeard;
}

Component& SceneObject::Attach(const TypeInfo& type) {
  auto& component = *components.emplace_back(static_cast<Component*>(type.makeObject().release()));
  component.owner = this;
  component.type = &type;
  // Serials only grow, and Lifecycle sorts its rosters by them.
  component.serial = ++World::Get<ComponentSerials>().last;
  return component;
}

void SceneObject::RefreshActive() {
  // The whole tree learns its new state before any hook runs, so each hook sees it complete.
  std::vector<SceneObject*> changed;
  MarkActive(changed);
  RefreshComponents(changed);
}

void SceneObject::MarkActive(std::vector<SceneObject*>& changed) {
  const bool isNowActive = isActive && (parent ? parent->isActiveInScene : !IsTemplate());
  // The children's state depends on this flag and their own switches, so if it stays the same,
  // nothing below can change. Switching on a parent stops here at a child that is itself switched
  // off, and that child's tree is not visited.
  if (std::exchange(isActiveInScene, isNowActive) == isNowActive) return;
  changed.push_back(this);
  for (const auto& child : children) {
    child->MarkActive(changed);
  }
}

void SceneObject::RefreshComponents(const std::vector<SceneObject*>& objects) {
  for (SceneObject* object : objects) {
    // By index: a hook may add components. The transform has no hooks.
    for (size_t i = 1; i < object->components.size(); ++i) {
      object->components[i]->Refresh();
    }
  }
}

void SceneObject::Notify(void (Component::*hook)()) {
  // The size is read anew at each step, so a component added by a hook is notified too if it is
  // running.
  for (size_t i = 1; i < components.size(); ++i) {
    Component& component = *components[i];
    if (component.isRunning) Guarded([&] { (component.*hook)(); });
  }
}

void SceneObject::NotifyTree(void (Component::*hook)()) {
  if (!isActiveInScene) return;
  Notify(hook);
  // A child that a hook moves away is still visited. The pointers hold through a hook's Destroy,
  // which only queues.
  for (SceneObject* child : Snapshot(children)) {
    child->NotifyTree(hook);
  }
}

void Destroy(Ref<SceneObject> object, float delay) {
  if (object) World::Get<Hierarchy>().QueueDestroy(*object, nullptr, delay);
}

Ref<SceneObject> Instantiate(const SceneObject& source, Ref<Transform> parent) {
  // The copy is complete before it is linked, so the parent may lie inside a live source without
  // the copy containing itself.
  return World::Get<Hierarchy>().Insert(TreeBuilder::Copy(source), parent);
}

}  // namespace velkor
