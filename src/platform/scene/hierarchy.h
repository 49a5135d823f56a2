#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace velkor {

/// Owns the top-level objects of the open scenes, and destroys objects when their time has come.
class Hierarchy {
 public:
  /// What a top-level object belongs to, if not to an open scene.
  static constexpr int kNoScene = 0;
  static constexpr int kKeptScene = -1;

  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots; }

  /// Brings a tree made by `TreeBuilder` to life, under `parent` or at the top of the main scene.
  Ref<SceneObject> Insert(std::unique_ptr<SceneObject> tree, Ref<Transform> parent);
  /// Changes the owner only; `Transform::SetParent` does the rest. A null parent is the top.
  void Move(SceneObject& object, SceneObject* parent);
  /// The list that owns a live object or a template's descendant.
  std::vector<std::unique_ptr<SceneObject>>& SiblingsOf(const SceneObject& object);

  /// Throws when more levels lie below `tree` than below any object under a parent: trees are
  /// walked by recursion, templates too.
  static void CheckHeight(const SceneObject& tree);

  /// Opens a scene whose top-level objects are the children of `content`.
  void OpenScene(const std::string& name, std::unique_ptr<SceneObject> content);
  /// Both destroy at once, so they are for `Phase::FrameEnd`. Kept objects stay.
  void CloseScene(const std::string& name);
  void CloseAllScenes();
  std::vector<std::string> OpenSceneNames() const;
  /// For `OnDestroy`: true when the whole scene, or the world, is going.
  bool IsUnloading() const { return isUnloading; }

  /// Of `component` alone if one is given.
  void QueueDestroy(SceneObject& object, Ref<Component> component, float delay);
  void DestroyDue();
  void DestroyEverything();

 private:
  struct Scene {
    int id;
    std::string name;
  };

  struct Doomed {
    Ref<SceneObject> object;
    Ref<Component> component;
    bool isWholeObject;
    double due;
  };

  int MainScene();
  void Link(std::unique_ptr<SceneObject> object, SceneObject* parent, int scene);
  std::unique_ptr<SceneObject> Unlink(SceneObject& object);
  template <class Predicate>
  void Unload(Predicate isInScene);
  void Finish(SceneObject& object);
  void Free(const Doomed& doomed);

  std::vector<std::unique_ptr<SceneObject>> roots;
  std::vector<Scene> scenes;  ///< The first is the main one, which gets new objects.
  std::vector<Doomed> queue;
  int lastSceneId = 0;
  bool isUnloading = false;
};

}  // namespace velkor
