/*
 * Keeps a graphic's mesh and layout up to date by marking them dirty and rebuilding later.
 * Enabling it or changing its rectangle dirties both, and the mesh then waits in the
 * CanvasUpdater's queue until UpdateGeometry fills it.
 */
#include "platform/canvas/graphic.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_updater.h"
#include "platform/canvas/layout/layout.h"
#include "platform/canvas/mesh_modifier.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace velkor {

void Graphic::SetMaterial(Ref<Material> newMaterial) {
  if (std::exchange(material, newMaterial) != newMaterial) materialChanged();
}

Ref<Texture> Graphic::mainTexture() const {
  return nullptr;
}

Ref<Material> Graphic::DefaultMaterial() const {
  return nullptr;
}

Ref<Canvas> Graphic::GetCanvas() const {
  return GetComponentInParent<Canvas>(Search::All);
}

Rect Graphic::GetRect() const {
  const RectTransform* rect = GetTransform().AsRect();
  return rect ? rect->GetRect() : Rect();
}

void Graphic::SetVerticesDirty() {
  // The flag lets a graphic into the queue once, however many changes come before its rebuild.
  if (IsRunning() && !std::exchange(needsRebuild, true))
    World::Get<CanvasUpdater>().QueueMesh(*this);
}

void Graphic::SetLayoutDirty() {
  if (IsRunning()) Layout::MarkDirty(Owner());
}

void Graphic::SetAllDirty() {
  SetVerticesDirty();
  SetLayoutDirty();
}

void Graphic::UpdateGeometry() {
  // A call made from within the rebuild returns here. Clearing needsRebuild before the work lets a
  // change made meanwhile queue another rebuild.
  if (std::exchange(isRebuilding, true)) return;
  needsRebuild = false;
  ++World::Get<CanvasUpdater>().meshRebuilds;

  geometry.Clear();
  const Rect rect = GetRect();
  // A rectangle of negative size adds nothing itself, but the modifiers still run.
  if (rect.width >= 0 && rect.height >= 0) Guarded([&] { OnPopulateMesh(geometry); });
  for (const Ref<MeshModifier> modifier : Owner().GetComponents<MeshModifier>()) {
    Guarded([&] { modifier->ModifyMesh(geometry); });
  }
  isRebuilding = false;
}

void Graphic::OnPopulateMesh(VertexHelper& toFill) {
  toFill.AddQuad(GetRect(), {0, 0, 1, 1}, Color32::From(color));
}

void Graphic::OnEnable() {
  SetAllDirty();
}

void Graphic::OnDisable() {
  // Called directly, so that it does not depend on the IsRunning test in SetLayoutDirty.
  Layout::MarkDirty(Owner());
}

void Graphic::OnRectChanged() {
  SetAllDirty();
}

}  // namespace velkor
