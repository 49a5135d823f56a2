/*
 * Records a component's lifecycle calls as text, so that tests can compare their order, and gives
 * scene tests a fixture. The hooks go through `Note`, which appends to the world's journal and
 * then calls the test's `inHook`; `Take` hands out the text so far and leaves the journal empty.
 */
#pragma once

#include "platform/core/type_builder.h"
#include "platform/scene/rect_transform.h"
#include "tests/support/world_test.h"

namespace velkor {

/// Writes its hooks into `Journal`, and lets a test act inside them.
class Probe : public Component {
 public:
  struct Journal {
    std::string text;
  };

  static void Describe(TypeBuilder<Probe>& type) {
    type.Base<Component>()
        .Field<&Probe::links>("links", Stored)
        .Field<&Probe::working>("working", Scripted)
        .Method<&Probe::Ping>("Ping", Named);
  }

  /// What has happened since the last call.
  static std::string Take() { return std::exchange(World::Get<Journal>().text, ""); }

  void Note(const std::string& what) {
    // An entry reads like "a.wake ", with a space at its end. Without a journal in the world
    // nothing is written, but `inHook` is still called.
    if (auto* journal = World::Find<Journal>()) journal->text += Owner().name + '.' + what + ' ';
    if (inHook) inHook(what);
  }

  std::function<void(const std::string& hook)> inHook;
  std::vector<Ref<Transform>> links;
  int working = 0;

 private:
  void Ping() { Note("ping"); }
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFixedStep() override { Note("fixed"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class SceneTest : public WorldTest {
 protected:
  // Text from before the test body is thrown away.
  SceneTest() { Probe::Take(); }

  static Ref<Probe> AddProbe(const std::string& name, Ref<Transform> parent = nullptr) {
    return SceneObject::Create(name, parent)->AddComponent<Probe>();
  }
};

}  // namespace velkor
