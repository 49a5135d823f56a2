#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

namespace velkor {

class Transform;

/// Names one run of a routine; 0 is none.
using RoutineId = long;

/// A piece of behaviour or data on a scene object, which owns it. A subclass has a default
/// constructor that leaves the scene alone, a `Describe` of its own, and overrides the hooks it
/// needs. An exception ends only the hook that threw it.
class Component : public Object {
 public:
  static void Describe(TypeBuilder<Component>& type);

  SceneObject& Owner() const { return *owner; }
  Transform& GetTransform() const { return owner->GetTransform(); }
  const TypeInfo& Type() const { return *type; }

  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enabled);
  /// Between its `OnEnable` and `OnDisable`: enabled, on an object that is active in the scene.
  bool IsRunning() const { return isRunning; }
  /// Whether `OnWake` has been called. Never true in a template.
  bool IsAwake() const { return isAwake; }

  template <class T>
  Ref<T> GetComponent() const {
    return owner->GetComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::Active) const {
    return owner->GetComponentInChildren<T>(search);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
    return owner->GetComponentsInChildren<T>(search);
  }
  template <class T>
  Ref<T> GetComponentInParent(Search search = Search::Active) const {
    return owner->GetComponentInParent<T>(search);
  }

  /// Runs it to its first wait before returning. It ends when the object is hidden or the component
  /// destroyed, but not when that is only disabled. On an inactive object it logs and does not run.
  RoutineId StartRoutine(Routine routine, std::string name = "");
  /// A routine that stops itself still runs on to its next wait.
  void StopRoutine(RoutineId id);
  /// Stops every run that was started under this name.
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineId id) const;

  /// Calls a described method after `delay` seconds of engine time, even on an inactive object.
  void CallLater(const std::string& method, float delay);
  void CallRepeatedly(const std::string& method, float delay, float interval);
  /// In both, an empty name stands for any method.
  void CancelCalls(std::string_view method = {});
  bool IsCallPending(std::string_view method = {}) const;

 protected:
  /// Once: inside the call that adds or copies it, or when its object is first active.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, before its first step or frame. Creators fill fields between `OnWake` and this.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// At the end of the frame, if it ever woke. The rest of its object's tree is still there.
  virtual void OnDestroy() {}

  /// These tell a running component that its object or an ancestor has another parent or sibling
  /// index, that its object's list of children changed, and that its rectangle changed size.
  virtual void OnParentChanged() {}
  virtual void OnChildrenChanged() {}
  virtual void OnRectChanged() {}

  /// After `Transform::ReportMoves`: the world pose has changed since it was last read. It comes in
  /// the middle of the change, so only make a note.
  virtual void OnMoved() {}

 private:
  friend class Lifecycle;
  friend class Hierarchy;
  friend class SceneObject;
  friend class Transform;
  friend class RectTransform;

  // Override these freely. They are private because the versions here take the component off that
  // pass for good, and so must never be called by an override.
  virtual void OnFixedStep();
  virtual void OnFrame();
  virtual void OnLateFrame();

  /// Brings the hooks that have run in line with its own switch and its object's.
  void Refresh();
  void Finish();

  bool isEnabled = true;
  bool isAwake = false;
  bool isRunning = false;
  bool hasStarted = false;
  bool hasFinished = false;
  bool hasRoutines = false;
  unsigned char unusedPasses = 0;
  SceneObject* owner = nullptr;
  const TypeInfo* type = nullptr;
  long serial = 0;  ///< Rises with each component made.
};

/// Removes one component at the end of the frame, or of the first frame after `delay` seconds.
void Destroy(Ref<Component> component, float delay = 0);

}  // namespace velkor
