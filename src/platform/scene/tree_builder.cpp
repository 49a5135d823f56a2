/*
 * Assembles object trees and copies them in two passes. The first pass makes each object and
 * component afresh and notes which copy stands for which original. The second walks both trees
 * side by side and copies the fields, turning references to noted originals towards their copies.
 * It has to come second because a field may refer to an object anywhere in the tree, even one
 * visited later.
 */
#include "platform/scene/tree_builder.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

/// One copy in progress: first the objects and components, then their fields.
class Copier {
 public:
  std::unique_ptr<SceneObject> Copy(const SceneObject& source) {
    std::unique_ptr<SceneObject> copy = CopyStructure(source);
    // RemapReference searches this list by halving, so it must be sorted, and no pair may be added
    // afterwards.
    std::ranges::sort(counterparts, {}, &Counterpart::original);
    CopyFields(source, *copy);
    return copy;
  }

 private:
  struct Counterpart {
    const Object* original;
    Object* copy;
  };

  std::unique_ptr<SceneObject> CopyStructure(const SceneObject& source) {
    auto copy = TreeBuilder::NewObject(source.name, source.GetTransform().Type());
    copy->tag = source.tag;
    copy->SetLayer(source.Layer());
    copy->SetActive(source.IsActive());
    counterparts.push_back({&source, copy.get()});
    counterparts.push_back({&source.GetTransform(), &copy->GetTransform()});

    // Starts at 1 because component 0 is the transform, which NewObject has made already and which
    // was paired above.
    for (size_t i = 1; i < source.Components().size(); ++i) {
      const Component& component = *source.Components()[i];
      counterparts.push_back({&component, &TreeBuilder::AddComponent(*copy, component.Type())});
    }
    for (const auto& child : source.Children()) {
      TreeBuilder::AddChild(*copy, CopyStructure(*child));
    }
    return copy;
  }

  // Matches components and children by index alone, so it relies on CopyStructure having added
  // them in the source's order.
  void CopyFields(const SceneObject& source, SceneObject& copy) const {
    for (size_t i = 0; i < source.Components().size(); ++i) {
      CopyFields(*source.Components()[i], *copy.Components()[i]);
    }
    for (size_t i = 0; i < source.Children().size(); ++i) {
      CopyFields(*source.Children()[i], *copy.Children()[i]);
    }
  }

  void CopyFields(Component& source, Component& copy) const {
    const TypeInfo& type = source.Type();
    for (const FieldInfo& field : type.fields) {
      if (!(field.flags & Stored)) continue;
      AnyValue holder;
      ValueView value = field.Get(type.SelfOf(source), holder);
      // A located field is viewed in place, so remapping the source's value would change the
      // source itself. It is therefore set on the copy first and remapped there. Any other value
      // sits in the holder, where it can be remapped before the copy's setter sees it.
      if (field.locate) {
        field.Set(type.SelfOf(copy), value);
        Remap(field.Get(type.SelfOf(copy), holder));
      } else {
        Remap(value);
        field.Set(type.SelfOf(copy), value);
      }
    }
  }

  void Remap(ValueView value) const {
    switch (value.type->kind) {
      case ValueKind::Reference:
        return RemapReference(value.type->As<ReferenceType>(), value.address);
      case ValueKind::Record:
        return RemapRecord(*value.type->Described(), value.address);
      case ValueKind::List:
      case ValueKind::Optional:
        return RemapList(value.type->As<ListType>(), value.address);
      // Only the elements are remapped; keys stay as they were copied.
      case ValueKind::Map:
        return value.type->As<MapType>().ForEach(
            value.address, [this](ValueView, ValueView element) { Remap(element); });
      default:
        return;
    }
  }

  void RemapReference(const ReferenceType& type, void* address) const {
    const Object* target = type.Get(address);
    // The search gives the first original not below the target, which may be another object. With
    // originals at 16 and 48, a target at 32 finds 48, fails the comparison and stays as it is. So
    // does a null reference.
    const auto found = std::ranges::lower_bound(counterparts, target, {}, &Counterpart::original);
    if (found != counterparts.end() && found->original == target) type.Set(address, found->copy);
  }

  void RemapRecord(const TypeInfo& type, void* self) const {
    for (const FieldInfo& field : type.fields) {
      if (field.flags & Stored) field.Edit(self, [this](ValueView value) { Remap(value); });
    }
  }

  // An optional passes through here too, as a list of no element or one.
  void RemapList(const ListType& type, void* address) const {
    for (size_t i = 0; i < type.Size(address); ++i) {
      Remap(type.At(address, i));
    }
  }

  std::vector<Counterpart> counterparts;
};

}  // namespace

std::unique_ptr<SceneObject> TreeBuilder::NewObject(std::string name,
                                                    const TypeInfo& transformType) {
  return std::unique_ptr<SceneObject>(new SceneObject(std::move(name), transformType));
}

SceneObject& TreeBuilder::AddChild(SceneObject& parent, std::unique_ptr<SceneObject> child) {
  child->parent = &parent;
  SceneObject& added = *parent.children.emplace_back(std::move(child));
  // Runs last, when the child already has its parent and its place among the children.
  added.transform->OnNewParent();
  return added;
}

Component& TreeBuilder::AddComponent(SceneObject& object, const TypeInfo& type) {
  if (!type.IsA(TypeOf<Component>()) || &type == &TypeOf<Component>() || !type.makeObject) {
    throw Error("{} is no component that can be added", type.name);
  }
  if (type.IsA(TypeOf<Transform>())) throw Error("{} has its transform already", object.Path());
  return object.Attach(type);
}

std::unique_ptr<SceneObject> TreeBuilder::Copy(const SceneObject& source) {
  return Copier().Copy(source);
}

}  // namespace velkor
