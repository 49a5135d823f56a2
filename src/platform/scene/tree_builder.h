#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace velkor {

/// Puts trees of objects together outside the scene, where no hook runs. Such a tree stays a
/// template, or comes to life through `Hierarchy::Insert`.
class TreeBuilder {
 public:
  static std::unique_ptr<SceneObject> NewObject(std::string name, const TypeInfo& transformType);
  static SceneObject& AddChild(SceneObject& parent, std::unique_ptr<SceneObject> child);
  /// Throws unless `type` is a component that can be made, other than a transform.
  static Component& AddComponent(SceneObject& object, const TypeInfo& type);

  /// Takes stored fields only. References within the tree are remapped; others are kept.
  static std::unique_ptr<SceneObject> Copy(const SceneObject& source);
};

}  // namespace velkor
