#pragma once

#include <string>

#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

class Text;

/// A bubble in the port. It starts at a scale that makes up for its distance from the camera.
class PortBubble : public Component {
 public:
  static void Describe(TypeBuilder<PortBubble>& type);

  float rate = 1;  ///< Its scale at a depth of 50 units.

 protected:
  void ScaleForDepth();

 private:
  void OnStart() override { ScaleForDepth(); }
};

/// The sign over someone who has a task to give.
class PortRewardTaskNpcTalk : public PortBubble {
 public:
  static void Describe(TypeBuilder<PortRewardTaskNpcTalk>& type);
};

/// What an NPC says. It follows the speaker, and goes when that is hidden or destroyed.
class PortNpcTalk : public PortBubble {
 public:
  static void Describe(TypeBuilder<PortNpcTalk>& type);

  /// It lasts for `time` seconds.
  void SetData(SceneObject& npc, const std::string& msg, float time, Vector3 offset);
  void DestrySelf();

  Ref<Text> txt;

 private:
  void OnFrame() override { Follow(); }
  void Follow();

  Ref<SceneObject> _target;
  Vector3 _offset;
};

}  // namespace velkor
