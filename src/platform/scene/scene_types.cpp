/*
 * Lists the scene's classes and their members for scripts, under the names that scripts use. Class
 * members are bound directly where their signature fits. Where C++ relies on a template argument,
 * a default argument or a lookup in the current World, a small free function in the unnamed
 * namespace is bound instead. RegisterSceneTypes then adds the types to a registry. The bound
 * functions keep no state of their own.
 */
#include "platform/scene/scene_types.h"

#include "platform/core/type_builder.h"
#include "platform/core/type_registry.h"
#include "platform/scene/device.h"
#include "platform/scene/layers.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

// Scripts name a class by value, where C++ has a template argument.

Ref<Component> ComponentOf(SceneObject& object, const TypeInfo& type) {
  for (const auto& component : object.Components()) {
    // The first match in the object's own order wins. The test is IsA, not equality, so asking for
    // Transform also finds a RectTransform, which names Transform as its base.
    if (component->Type().IsA(type)) return *component;
  }
  return nullptr;
}

std::vector<Ref<Component>> ComponentsBelow(SceneObject& object, const TypeInfo& type,
                                            std::optional<bool> includeInactive) {
  // The wanted type is known only at run time, so this collects components of every type and
  // filters afterwards. Without a flag the search covers active ones.
  auto found = object.GetComponentsInChildren<Component>(
      includeInactive.value_or(false) ? Search::All : Search::Active);
  std::erase_if(found, [&](Ref<Component> component) { return !component->Type().IsA(type); });
  return found;
}

Ref<Component> ComponentBelow(SceneObject& object, const TypeInfo& type,
                              std::optional<bool> includeInactive) {
  // Builds and filters the whole list to take its front, so it costs as much as ComponentsBelow.
  const auto found = ComponentsBelow(object, type, includeInactive);
  return found.empty() ? nullptr : found.front();
}

Ref<Component> ComponentAbove(SceneObject& object, const TypeInfo& type) {
  const Ref<Component> own = ComponentOf(object, type);
  // Climbs one parent at a time, starting with the object itself. At the root `own` is returned
  // even if null, which ends the recursion without a match.
  return own || !object.Parent() ? own : ComponentAbove(*object.Parent(), type);
}

Ref<Component> SiblingComponent(Component& component, const TypeInfo& type) {
  return ComponentOf(component.Owner(), type);
}

// A delay that the script leaves out counts as 0.
template <class T>
void DestroyAfter(T& target, std::optional<float> delay) {
  Destroy(Ref<T>(target), delay.value_or(0));
}

void Start(Component& owner, Routine routine) {
  owner.StartRoutine(std::move(routine));
}

// Default arguments aren't part of a function's type, so binding SetParent itself would lose its
// `keepWorldPose = true`. The optional brings it back for a script that passes just a parent.
void Reparent(Transform& child, Ref<Transform> parent, std::optional<bool> keepWorldPose) {
  child.SetParent(parent, keepWorldPose.value_or(true));
}

void LookAtPoint(Transform& transform, Vector3 target) {
  transform.LookAt(target);
}

// Turns a member of Device into a function without parameters, so a script needs no Device to read
// it. std::invoke takes member functions and data members alike, and the plain `auto` returns a
// copy.
template <auto fact>
auto DeviceFact() {
  return std::invoke(fact, World::Get<Device>());
}

void Quit() {
  World::Current().RequestQuit();
}

}  // namespace

// The cast picks the AddComponent overload that takes its type as a value, the form a script can
// use; an overloaded name alone can't serve as a template argument. Entries with a getter and no
// setter, such as activeInScene, offer nothing to assign through.
void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
  type.Base<Object>()
      .Field<&SceneObject::name>("name", Scripted)
      .Field<&SceneObject::tag>("tag", Scripted)
      .Property<&SceneObject::Layer, &SceneObject::SetLayer>("layer", Scripted)
      .Property<&SceneObject::IsActive, &SceneObject::SetActive>("active", Scripted)
      .Property<&SceneObject::IsActiveInScene>("activeInScene", Scripted)
      .Property<&SceneObject::GetTransform>("transform", Scripted)
      .Property<&SceneObject::Path>("path", Scripted)
      .Constructor<&SceneObject::Create>()
      .Method<&SceneObject::CreateRect>("CreateRect", Scripted)
      .Method<&SceneObject::Find>("Find", Scripted)
      .Method<&SceneObject::SetActive>("SetActive", Scripted)
      .Method<&SceneObject::KeepAcrossScenes>("KeepAcrossScenes", Scripted)
      .Method<static_cast<Ref<Component> (SceneObject::*)(const TypeInfo&)>(
          &SceneObject::AddComponent)>("AddComponent", Scripted)
      .Extension<&ComponentOf>("GetComponent", Scripted)
      .Extension<&ComponentBelow>("GetComponentInChildren", Scripted)
      .Extension<&ComponentsBelow>("GetComponentsInChildren", Scripted)
      .Extension<&ComponentAbove>("GetComponentInParent", Scripted)
      .Extension<&Instantiate>("Instantiate", Scripted)
      .Extension<&DestroyAfter<SceneObject>>("Destroy", Scripted);
}

void Component::Describe(TypeBuilder<Component>& type) {
  type.Base<Object>()
      .Property<&Component::IsEnabled, &Component::SetEnabled>("enabled", Stored | Scripted)
      .Property<&Component::Owner>("sceneObject", Scripted)
      .Property<&Component::GetTransform>("transform", Scripted)
      .Method<&Component::StopAllRoutines>("StopAllRoutines", Scripted)
      .Extension<&Start>("StartRoutine", Scripted)
      .Extension<&SiblingComponent>("GetComponent", Scripted)
      .Extension<&DestroyAfter<Component>>("Destroy", Scripted);
}

void Transform::Describe(TypeBuilder<Transform>& type) {
  using T = Transform;
  // The three local values are Stored because they define the pose. World values, axes and Euler
  // angles are computed from them, so storing those too would keep the same fact twice. `parent`
  // has no setter: scripts use SetParent, where they can also choose what happens to the world
  // pose.
  type.Base<Component>()
      .Property<&T::LocalPosition, &T::SetLocalPosition>("localPosition", Stored | Scripted)
      .Property<&T::LocalRotation, &T::SetLocalRotation>("localRotation", Stored | Scripted)
      .Property<&T::LocalScale, &T::SetLocalScale>("localScale", Stored | Scripted)
      .Property<&T::LocalEulerAngles, &T::SetLocalEulerAngles>("localEulerAngles", Scripted)
      .Property<&T::Position, &T::SetPosition>("position", Scripted)
      .Property<&T::Rotation, &T::SetRotation>("rotation", Scripted)
      .Property<&T::EulerAngles, &T::SetEulerAngles>("eulerAngles", Scripted)
      .Property<&T::WorldScale>("worldScale", Scripted)
      .Property<&T::Right, &T::SetRight>("right", Scripted)
      .Property<&T::Up, &T::SetUp>("up", Scripted)
      .Property<&T::Forward, &T::SetForward>("forward", Scripted)
      .Property<&T::Parent>("parent", Scripted)
      .Property<&T::ChildCount>("childCount", Scripted)
      .Property<&T::SiblingIndex, &T::SetSiblingIndex>("siblingIndex", Scripted)
      .Method<&T::Translate>("Translate", Scripted)
      .Method<&T::Rotate>("Rotate", Scripted)
      .Method<&T::TransformPoint>("TransformPoint", Scripted)
      .Method<&T::InverseTransformPoint>("InverseTransformPoint", Scripted)
      .Method<&T::GetChild>("GetChild", Scripted)
      .Method<&T::Children>("Children", Scripted)
      .Method<&T::Find>("Find", Scripted)
      .Method<&T::SetAsFirstSibling>("SetAsFirstSibling", Scripted)
      .Method<&T::SetAsLastSibling>("SetAsLastSibling", Scripted)
      .Extension<&LookAtPoint>("LookAt", Scripted)
      .Extension<&Reparent>("SetParent", Scripted);
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  using T = RectTransform;
  type.Base<Transform>()
      .Property<&T::AnchorMin, &T::SetAnchorMin>("anchorMin", Stored | Scripted)
      .Property<&T::AnchorMax, &T::SetAnchorMax>("anchorMax", Stored | Scripted)
      .Property<&T::Pivot, &T::SetPivot>("pivot", Stored | Scripted)
      .Property<&T::SizeDelta, &T::SetSizeDelta>("sizeDelta", Stored | Scripted)
      .Property<&T::AnchoredPosition, &T::SetAnchoredPosition>("anchoredPosition",
                                                               Stored | Scripted)
      .Property<&T::OffsetMin, &T::SetOffsetMin>("offsetMin", Scripted)
      .Property<&T::OffsetMax, &T::SetOffsetMax>("offsetMax", Scripted)
      .Property<&T::Size, &T::SetSize>("size", Scripted)
      .Property<&T::GetRect>("rect", Scripted);
}

void Time::Describe(TypeBuilder<Time>& type) {
  // These are static functions, so no Time object is needed. `scale` alone has a setter, and it is
  // SetScale itself: a script that assigns 6 meets the same Error as C++ code, the limit being 5.
  type.Property<&Time::Now>("now", Scripted)
      .Property<&Time::Delta>("delta", Scripted)
      .Property<&Time::SinceSceneLoad>("sinceSceneLoad", Scripted)
      .Property<&Time::Unscaled>("unscaled", Scripted)
      .Property<&Time::UnscaledDelta>("unscaledDelta", Scripted)
      .Property<&Time::Real>("real", Scripted)
      .Property<&Time::FrameCount>("frameCount", Scripted)
      .Property<&Time::Scale, &Time::SetScale>("scale", Scripted);
}

void LayerMask::Describe(TypeBuilder<LayerMask>& type) {
  type.Field<&LayerMask::bits>("bits", Stored | Scripted).ShortForm<&LayerMask::Of>();
}

void Layers::Describe(TypeBuilder<Layers>& type) {
  type.Method<&Layers::Named>("Named", Scripted).Method<&Layers::NameOf>("NameOf", Scripted);
}

void Device::Describe(TypeBuilder<Device>& type) {
  type.Property<&DeviceFact<&Device::ScreenSize>>("screenSize", Scripted)
      .Property<&DeviceFact<&Device::SafeArea>>("safeArea", Scripted)
      .Property<&DeviceFact<&Device::language>>("language", Scripted)
      .Method<&Quit>("Quit", Scripted);
}

void RegisterSceneTypes(TypeRegistry& registry) {
  registry.Add<SceneObject, Transform, RectTransform, Time, LayerMask, Layers, Device>();
}

}  // namespace velkor
