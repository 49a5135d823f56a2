/*
 * Builds a template's tree of objects from JSON and follows references within such a tree. Load
 * runs a TemplateReader, which loads the templates named by "from", makes or copies the objects,
 * adds their components while noting the fields of each, and reads those fields last. Reading them
 * calls back through a resolver into FindInTree or the asset source, which may load further assets
 * in turn.
 */
#include "platform/assets/object_template.h"

#include <algorithm>

#include "platform/assets/asset_source.h"
#include "platform/core/json_records.h"
#include "platform/core/text.h"
#include "platform/core/type_registry.h"
#include "platform/scene/hierarchy.h"
#include "platform/scene/layers.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/tree_builder.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

/// "CircleCollider", or "CircleCollider#2" for an object's second one.
struct ComponentKey {
  explicit ComponentKey(const std::string& key) {
    const std::vector<std::string> pieces = Split(key, '#');
    type = World::Get<TypeRegistry>().Find(pieces[0]);
    // Plain "X" means number 1 and "X#2" means 2; a number that cannot be parsed becomes 0, which
    // FindOn never matches, as it counts from 1.
    number = pieces.size() == 1 ? 1 : ParseInt(pieces[1]).value_or(0);
  }

  Component* FindOn(const SceneObject& object) const {
    int seen = 0;
    for (const auto& component : object.Components()) {
      // The class must be the very same; a component of a derived class is not counted.
      if (&component->Type() == type && ++seen == number) return component.get();
    }
    return nullptr;
  }

  const TypeInfo* type;
  int number;
};

/// Reads one template file: first the objects and components, then, when all that a reference can
/// name exists, their fields.
class TemplateReader {
 public:
  explicit TemplateReader(const AssetSource& source) : source(source) {}

  std::unique_ptr<SceneObject> Read(const std::string& name) {
    const Json json = source.ParseJson();
    LoadBases(json);
    std::unique_ptr<SceneObject> root = NewObject(json);
    root->name = name;
    Apply(json, *root);
    Hierarchy::CheckHeight(*root);

    // A field may refer to an object further down the file, so no field is read before the whole
    // tree stands.
    for (const auto& [fields, component] : unread) {
      const TypeInfo& type = component->Type();
      ReaderFor(component->Owner()).ReadFields(fields, type, type.SelfOf(*component));
    }
    // A loop of its own, so that each of these calls finds the fields of all the file's components
    // already read.
    for (const auto& [fields, component] : unread) {
      const TypeInfo& type = component->Type();
      JsonReader::RunAfterRead(fields, type, type.SelfOf(*component));
    }
    return root;
  }

 private:
  /// Loads the templates that the objects are built from before any object is made, so that in a
  /// chain of templates the loads nest alone, without each file's walk through its objects between.
  void LoadBases(const Json& json) const {
    std::vector<Json> bases;
    FindBases(json, bases);
    for (const Json& from : bases) {
      const std::string name = from.AsText();
      from.At([&] { return &source.Require<ObjectTemplate>(name); });
    }
  }

  static void FindBases(const Json& json, std::vector<Json>& bases) {
    if (!json.IsObject()) return;
    if (const Json from = json["from"]; from.IsText()) bases.push_back(from);
    if (const Json children = json["children"]; children.IsArray()) {
      for (const Json& child : children.Elements()) {
        FindBases(child, bases);
      }
    }
  }

  std::unique_ptr<SceneObject> NewObject(const Json& json) const {
    const Json from = json["from"];
    if (!from.IsNull()) {
      const std::string name = from.AsText();
      // The other template's root is copied, so changes made here leave that template as it was.
      return TreeBuilder::Copy(
          from.At([&] { return &source.Require<ObjectTemplate>(name); })->Root());
    }
    const bool isRect = !json["RectTransform"].IsNull();
    return TreeBuilder::NewObject("", isRect ? TypeOf<RectTransform>() : TypeOf<Transform>());
  }

  void Apply(const Json& json, SceneObject& object) {
    // Comes before the other members, wherever it stands in the file, so that new children start
    // from the object's new layer.
    if (const Json layer = json["layer"]; !layer.IsNull()) ApplyLayer(layer, object);
    for (const auto& [key, value] : json.Members()) {
      if (key == "name") {
        object.name = value.AsText();
      } else if (key == "tag") {
        object.tag = value.AsText();
      } else if (key == "active") {
        object.SetActive(value.AsBool());
      } else if (key == "children") {
        ApplyChildren(value, object);
      } else if (key != "from" && key != "layer") {
        unread.emplace_back(value, &ComponentFor(key, value, object));
      }
    }
  }

  static void ApplyLayer(const Json& json, SceneObject& object) {
    const std::string name = json.AsText();
    InheritLayer(object, object.Layer(), json.At([&] { return Layers::Named(name); }));
  }

  /// Descendants that shared the object's layer follow it to the new one.
  static void InheritLayer(SceneObject& object, int oldLayer, int newLayer) {
    // An object on another layer stops the walk: going from 0 to 5, a child on 3 stays there, and
    // its own child on 0 stays too.
    if (object.Layer() != oldLayer) return;
    object.SetLayer(newLayer);
    for (const auto& child : object.Children()) {
      InheritLayer(*child, oldLayer, newLayer);
    }
  }

  /// A child named like one that came with "from" changes that one; any other is added.
  void ApplyChildren(const Json& list, SceneObject& parent) {
    // Counted before any child is added, so two new children of the same name become two objects,
    // rather than the second changing the first.
    const size_t inherited = parent.Children().size();
    for (const Json& json : list.Elements()) {
      const auto first = parent.Children().begin();
      const auto same =
          std::ranges::find(first, first + inherited, json["name"].AsText(), &SceneObject::name);
      if (same == first + inherited) {
        SceneObject& child = TreeBuilder::AddChild(parent, NewObject(json));
        // Done before Apply, so that a "layer" in the child's own JSON has the last word.
        InheritLayer(child, Layers::kDefault, parent.Layer());
        Apply(json, child);
      } else if (json["from"].IsNull()) {
        Apply(json, **same);
      } else {
        json["from"].Fail("a child that is there already cannot be built from another template");
      }
    }
  }

  static Component& ComponentFor(const std::string& name, const Json& json, SceneObject& object) {
    const ComponentKey key(name);
    if (!key.type || key.number < 1) json.Fail("there is no such component");
    // The name of a base class finds the transform as well, and adds nothing.
    if (object.GetTransform().Type().IsA(*key.type)) return object.GetTransform();
    if (Component* existing = key.FindOn(object)) return *existing;
    json.At([&] { return &TreeBuilder::AddComponent(object, *key.type); });
    // Looked up again by number: "X#3" on an object with one X adds a second, finds no third and
    // fails.
    Component* added = key.FindOn(object);
    if (!added) json.Fail("the components with lower numbers must come first");
    return *added;
  }

  JsonReader ReaderFor(SceneObject& object) const {
    JsonReader reader = source.Reader();
    reader.resolve = [&object, findAsset = reader.resolve](const std::string& name,
                                                           const TypeInfo& type) -> Object& {
      // A leading "@" sends the name to the assets whatever the class. For a component, "@bat"
      // means one on the root of the template bat, while "bat" means one on an object in this
      // tree.
      if (name.starts_with('@')) return findAsset(name.substr(1), type);
      return type.IsA(TypeOf<Asset>()) ? findAsset(name, type) : FindInTree(object, name, type);
    };
    return reader;
  }

  const AssetSource& source;
  std::vector<std::pair<Json, Component*>> unread;
};

}  // namespace

void ObjectTemplate::Load(const AssetSource& source) {
  // The root is set only once the whole file has been read; a failure leaves it as it was.
  root = TemplateReader(source).Read(name);
}

// Frees the tree at once, while the asset itself may live on; Root must not be called afterwards.
void ObjectTemplate::Retire() {
  Asset::Retire();
  root.reset();
}

Object& FindInTree(SceneObject& start, const std::string& reference, const TypeInfo& type) {
  const std::vector<std::string> pieces = Split(reference, ':');
  const SceneObject* from = &start;
  while (reference.starts_with('/') && from->Parent()) {
    from = from->Parent();
  }
  const Ref<Transform> found = from->GetTransform().Find(pieces[0]);
  if (!found) throw Error("there is no object \"{}\"", pieces[0]);

  SceneObject& object = found->Owner();
  if (pieces.size() > 1) {
    if (Component* component = ComponentKey(pieces[1]).FindOn(object)) return *component;
    throw Error("\"{}\" has no {}", object.name, pieces[1]);
  }
  // A class that SceneObject derives from, such as Object, gets the object itself. Otherwise the
  // first component of the class, or of one derived from it, is taken.
  if (TypeOf<SceneObject>().IsA(type)) return object;
  for (const auto& component : object.Components()) {
    if (component->Type().IsA(type)) return *component;
  }
  throw Error("\"{}\" has no {}", object.name, type.name);
}

}  // namespace velkor
