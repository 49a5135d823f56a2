#include "platform/canvas/layout/layout.h"

#include "platform/canvas/canvas_updater.h"
#include "platform/canvas/find_running.h"
#include "platform/canvas/layout/content_size_fitter.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/canvas/layout/layout_group.h"

namespace velkor {
namespace {

/// Innermost first: a group's size may rest on the fitted sizes of its members.
void FitTree(SceneObject& object, Axis axis) {
  if (const LayoutGroup* group = FindRunning<LayoutGroup>(object)) {
    for (const Ref<Transform> child : group->GetTransform().Children()) {
      FitTree(child->Owner(), axis);
    }
  }
  if (auto* fitter = FindRunning<ContentSizeFitter>(object)) fitter->Fit(axis);
}

void ArrangeTree(SceneObject& object, Axis axis) {
  LayoutGroup* group = FindRunning<LayoutGroup>(object);
  if (!group) return;
  group->Arrange(axis);
  for (const Ref<Transform> child : group->GetTransform().Children()) {
    ArrangeTree(child->Owner(), axis);
  }
}

}  // namespace

void LayoutComponent::SetDirty() {
  Layout::MarkDirty(Owner());
}

LayoutSize Layout::Measure(const SceneObject& object, Axis axis) {
  LayoutSize size;
  for (const auto& component : object.Components()) {
    auto* source = dynamic_cast<LayoutSource*>(component.get());
    if (!source || !component->IsRunning()) continue;
    const LayoutSize asked = source->Measure(axis);
    size = {std::max(size.min, asked.min), std::max(size.preferred, asked.preferred),
            std::max(size.flexible, asked.flexible)};
  }
  if (const auto* element = FindRunning<LayoutElement>(object))
    size = element->Overrule(size, axis);
  size.preferred = std::max(size.preferred, size.min);
  return size;
}

void Layout::MarkDirty(SceneObject& object) {
  SceneObject* root = &object;
  while (root->Parent() && FindRunning<LayoutGroup>(*root->Parent())) {
    root = root->Parent();
  }
  if (FindRunning<LayoutGroup>(*root) || FindRunning<ContentSizeFitter>(*root)) {
    World::Get<CanvasUpdater>().QueueLayout(*root);
  }
}

void Layout::RebuildNow(SceneObject& object) {
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    FitTree(object, axis);
    ArrangeTree(object, axis);
  }
}

}  // namespace velkor
