/*
 * Keeps the world's running drawables in order of enabling. Each remembers its slot, so it is
 * removed without a search; that leaves a null, which `CloseGaps` later clears away.
 */
#include "platform/render/drawable.h"

#include "platform/core/type_builder.h"
#include "platform/render/camera.h"
#include "platform/render/shader.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace velkor {

void Drawable::Describe(TypeBuilder<Drawable>& type) {
  type.Base<Component>().Field<&Drawable::sortingOrder>("sortingOrder", Stored | Scripted);
}

Drawable::~Drawable() {
  // Stopping removes it too, unless an override's `OnDisable` threw before it got here.
  if (Drawables* drawables = World::Find<Drawables>()) drawables->Remove(*this);
}

bool Drawable::IsSeenBy(const Camera& camera) const {
  return camera.layers.Contains(Owner().Layer());
}

Vector3 Drawable::SortPoint() const {
  return GetTransform().Position();
}

int Drawable::QueueOf(int) const {
  return RenderQueue::kTransparent;
}

void Drawable::OnEnable() {
  World::Get<Drawables>().Add(*this);
}

void Drawable::OnDisable() {
  if (Drawables* drawables = World::Find<Drawables>()) drawables->Remove(*this);
}

// An old slot may now belong to another drawable, so both here and in `Remove` the pointer stored
// there must match too.
void Drawables::Add(Drawable& drawable) {
  // Still listed when an override's `OnDisable` threw before it got to the drawable's own.
  if (drawable.slot < running.size() && running[drawable.slot] == &drawable) return;
  // Bounds the nulls when nobody calls `All`. It must come before the new slot is taken, as it
  // renumbers them.
  if (gaps > running.size() / 2) CloseGaps();
  drawable.slot = running.size();
  running.push_back(&drawable);
}

void Drawables::Remove(Drawable& drawable) {
  if (drawable.slot >= running.size() || running[drawable.slot] != &drawable) return;
  // Erasing here would shift the entries under a loop over `All`.
  running[drawable.slot] = nullptr;
  ++gaps;
}

const std::vector<Drawable*>& Drawables::All() {
  if (gaps > 0) CloseGaps();
  return running;
}

void Drawables::CloseGaps() {
  std::erase(running, nullptr);
  for (size_t slot = 0; slot < running.size(); ++slot) {
    running[slot]->slot = slot;
  }
  gaps = 0;
}

}  // namespace velkor
