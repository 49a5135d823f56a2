/*
 * Scales and places the bubbles of the port. A speech bubble sets its own timer, then follows its
 * speaker each frame until the time is up or the speaker is gone or hidden. Scaling reads the
 * port's camera through PortSpace, so that must exist first.
 */
#include "spaces/port/port_npc_talk.h"

#include "platform/canvas/text/text.h"
#include "platform/core/type_builder.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "spaces/port/port_space.h"

namespace velkor {
namespace {

constexpr float kReferenceDepth = 50;

}  // namespace

void PortBubble::Describe(TypeBuilder<PortBubble>& type) {
  type.Base<Component>().Field<&PortBubble::rate>("rate", Stored);
}

void PortBubble::ScaleForDepth() {
  const Vector3 eye = PortSpace::instance->cameraPort->GetTransform().Position();
  const float depth = std::abs(GetTransform().Position().z - eye.z);
  // Scale grows with depth to offset perspective: at rate 1, a depth of 25 gives 0.5 and a depth
  // of 100 gives 2.
  GetTransform().SetLocalScale(kOne * rate * depth / kReferenceDepth);
}

void PortRewardTaskNpcTalk::Describe(TypeBuilder<PortRewardTaskNpcTalk>& type) {
  type.Base<PortBubble>();
}

void PortNpcTalk::Describe(TypeBuilder<PortNpcTalk>& type) {
  type.Base<PortBubble>()
      .Field<&PortNpcTalk::txt>("txt", Stored)
      .Method<&PortNpcTalk::DestrySelf>("DestrySelf", Named);
}

void PortNpcTalk::SetData(SceneObject& npc, const std::string& msg, float time, Vector3 offset) {
  CallLater("DestrySelf", time);
  txt->SetText(msg);
  _target = npc;
  _offset = offset;
  // Placed before it is scaled, since the scale depends on the bubble's own z.
  Follow();
  ScaleForDepth();  // It may be drawn once before it starts.
}

void PortNpcTalk::DestrySelf() {
  // Drops the timed call, which may still be waiting when the speaker disappears early.
  CancelCalls();
  Destroy(Owner());
}

void PortNpcTalk::Follow() {
  if (!_target || !_target->IsActiveInScene()) return DestrySelf();
  GetTransform().SetPosition(_target->GetTransform().Position() + _offset);
}

}  // namespace velkor
