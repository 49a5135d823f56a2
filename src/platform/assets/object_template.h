#pragma once

#include <memory>

#include "platform/assets/asset.h"
#include "platform/scene/component.h"

namespace velkor {

/// A tree of objects that never wakes, to be copied with `Instantiate`. See docs/content.md.
class ObjectTemplate : public Asset {
 public:
  static void Describe(TypeBuilder<ObjectTemplate>& type);

  void Load(const AssetSource& source) override;
  void Retire() override;

  SceneObject& Root() const { return *root; }

 private:
  std::unique_ptr<SceneObject> root;
};

/// A template whose root's children are the top-level objects of a scene.
class SceneAsset : public ObjectTemplate {
 public:
  static void Describe(TypeBuilder<SceneAsset>& type);
};

/// Follows a template's reference, "path" or "path:Component#2", from `start`. Throws when it leads
/// to nothing of class `type`.
Object& FindInTree(SceneObject& start, const std::string& reference, const TypeInfo& type);

}  // namespace velkor
