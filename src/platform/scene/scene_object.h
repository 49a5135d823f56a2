#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/type_of.h"

namespace velkor {

class Component;
class RectTransform;
class Transform;

/// Whether a search looks at objects that are switched off. It always looks at its starting point.
enum class Search { Active, All };

/// A node of the scene. It owns its components, the first of which is its transform, and its
/// children. Parents and poses are the transform's business.
class SceneObject final : public Object {
 public:
  static void Describe(TypeBuilder<SceneObject>& type);

  /// An empty, active object at its parent's origin and on its layer, or at the top of the scene.
  static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = nullptr);
  /// The same with a rectangle transform, for the canvas. The kind of transform is fixed for life.
  static Ref<SceneObject> CreateRect(std::string name, Ref<Transform> parent = nullptr);

  /// The first active object of this name in any scene; "a/b" is the child b of such an a.
  static Ref<SceneObject> Find(std::string_view path);
  /// The active components of a class in all scenes.
  template <class T>
  static std::vector<Ref<T>> FindAll();
  template <class T>
  static Ref<T> FindFirst();

  ~SceneObject() override;

  Transform& GetTransform() const { return *transform; }
  /// Throws when the object has a plain transform.
  RectTransform& GetRectTransform() const;
  /// For walks that call nothing which could change them; others use `Transform::Children`.
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  /// Null at the top.
  SceneObject* Parent() const { return parent; }
  /// The names from the top down to this object, joined by "/".
  std::string Path() const;

  /// Its own switch.
  bool IsActive() const { return isActive; }
  void SetActive(bool active);
  /// Whether it and all its ancestors are switched on. Never true in a template.
  bool IsActiveInScene() const { return isActiveInScene; }
  bool IsTemplate() const;

  int Layer() const { return layer; }
  /// Of this object alone.
  void SetLayer(int newLayer);

  /// Lets a top-level object outlive its scene. Does nothing for a child.
  void KeepAcrossScenes();

  Ref<Component> AddComponent(const TypeInfo& type);
  template <class T>
  Ref<T> AddComponent();
  template <class T>
  Ref<T> GetOrAddComponent();

  /// Searches go by base class. Those through the tree go depth first and include this object.
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::Active) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const;
  template <class T>
  Ref<T> GetComponentInParent(Search search = Search::Active) const;

  /// Calls `visit` on this object and its descendants, depth first, until it returns true. `visit`
  /// must not change the tree.
  template <class Visit>
  bool Walk(Search search, Visit&& visit) const;

  /// Calls the described method of that name on each component that has one that suits the
  /// arguments (see `ViewOf`). False when none has.
  bool CallComponents(std::string_view method, std::span<const ValueView> arguments = {});

  /// Keeps something made at run time, such as a mesh or a sprite, alive as long as this object.
  template <class T>
  Ref<T> Own(std::unique_ptr<T> belonging) {
    const Ref<T> ref = belonging.get();
    belongings.push_back(std::move(belonging));
    return ref;
  }

  std::string name;
  std::string tag;

 private:
  friend class Hierarchy;
  friend class Transform;
  friend class RectTransform;
  friend class TreeBuilder;

  SceneObject(std::string name, const TypeInfo& transformType);
  static const std::vector<std::unique_ptr<SceneObject>>& Roots();

  Component& Attach(const TypeInfo& type);
  void RefreshActive();
  void MarkActive(std::vector<SceneObject*>& changed);
  static void RefreshComponents(const std::vector<SceneObject*>& objects);
  void Notify(void (Component::*hook)());
  void NotifyTree(void (Component::*hook)());

  Transform* transform = nullptr;
  SceneObject* parent = nullptr;
  std::vector<std::unique_ptr<Object>> belongings;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<SceneObject>> children;
  int layer = 0;
  int scene = 0;  ///< Of a top-level object; see Hierarchy.
  bool isActive = true;
  bool isActiveInScene = false;
  bool isDying = false;
};

/// Removes an object and all below it at the end of the frame, or of the first frame after `delay`
/// seconds. Until then it works as before. An empty reference is ignored.
void Destroy(Ref<SceneObject> object, float delay = 0);

/// Copies a template or a live object with all below it: stored fields only, references within the
/// tree remapped. The copy keeps the name and the local pose, and wakes before this returns.
Ref<SceneObject> Instantiate(const SceneObject& source, Ref<Transform> parent = nullptr);

template <class T>
std::vector<Ref<T>> SceneObject::FindAll() {
  std::vector<Ref<T>> found;
  for (const auto& root : Roots()) {
    if (!root->isActive) continue;
    const std::vector<Ref<T>> below = root->GetComponentsInChildren<T>();
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

template <class T>
Ref<T> SceneObject::FindFirst() {
  const std::vector<Ref<T>> all = FindAll<T>();
  return all.empty() ? nullptr : all.front();
}

template <class T>
Ref<T> SceneObject::AddComponent() {
  return AddComponent(TypeOf<T>()).template As<T>();
}

template <class T>
Ref<T> SceneObject::GetOrAddComponent() {
  const Ref<T> existing = GetComponent<T>();
  return existing ? existing : AddComponent<T>();
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
  for (const auto& component : components) {
    if (T* typed = dynamic_cast<T*>(component.get())) return typed;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
  std::vector<Ref<T>> found;
  for (const auto& component : components) {
    if (T* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
  }
  return found;
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(Search search) const {
  Ref<T> found;
  Walk(search, [&](SceneObject& object) { return bool(found = object.GetComponent<T>()); });
  return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(Search search) const {
  std::vector<Ref<T>> found;
  Walk(search, [&](SceneObject& object) {
    const std::vector<Ref<T>> own = object.GetComponents<T>();
    found.insert(found.end(), own.begin(), own.end());
    return false;
  });
  return found;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent(Search search) const {
  for (const SceneObject* object = this; object; object = object->parent) {
    if (object != this && search == Search::Active && !object->isActive) continue;
    if (const Ref<T> found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class Visit>
bool SceneObject::Walk(Search search, Visit&& visit) const {
  if (visit(const_cast<SceneObject&>(*this))) return true;
  for (const auto& child : children) {
    if ((search == Search::All || child->isActive) && child->Walk(search, visit)) return true;
  }
  return false;
}

}  // namespace velkor
