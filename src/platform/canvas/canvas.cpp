/*
 * Fits a root canvas to its screen or camera and draws its graphics as batches. Mode, camera and
 * scale factor are taken from the root, so a nested canvas follows the outermost one. Changing the
 * mode or camera, or enabling the canvas, refits it at once.
 */
#include "platform/canvas/canvas.h"

#include "platform/canvas/canvas_batches.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/canvas_updater.h"
#include "platform/canvas/pointer/pointer_router.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/running.h"
#include "platform/scene/device.h"

namespace velkor {

void Canvas::UpdateAll() {
  World::Get<CanvasUpdater>().Update();
}

void Canvas::SetMode(CanvasMode newMode) {
  mode = newMode;
  Fit();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
  worldCamera = camera;
  Fit();
}

Canvas& Canvas::Root() const {
  const SceneObject* parent = Owner().Parent();
  // The search starts at the parent, since a canvas must not find itself. Each canvas found then
  // asks further up, until one has none above it.
  const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>(Search::All) : nullptr;
  return outer ? outer->Root() : const_cast<Canvas&>(*this);
}

bool Canvas::IsOverlay() const {
  const Canvas& root = Root();
  return root.mode == CanvasMode::Overlay || (root.mode == CanvasMode::Camera && !root.worldCamera);
}

Ref<Camera> Canvas::EventCamera() const {
  if (IsOverlay()) return nullptr;
  // Only a world canvas can fall back on the main camera: in camera mode without a camera it
  // counts as an overlay and has returned already.
  return Root().worldCamera ? Root().worldCamera : Camera::Main();
}

void Canvas::Fit() {
  RectTransform* rect = IsRunning() && IsRoot() ? GetTransform().AsRect() : nullptr;
  if (!rect) return;
  // The other modes own the rectangle's size and pose. A world canvas keeps its own, and only its
  // scale factor is set.
  if (mode != CanvasMode::World) return FitView(*rect);

  const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
  SetScaleFactor(scaler && scaler->IsEnabled() ? scaler->worldPixelsPerUnit : 1);
}

bool Canvas::IsSeenBy(const Camera& camera) const {
  const Canvas& root = Root();
  if (root.mode == CanvasMode::Camera) return root.worldCamera.Get() == &camera;
  return Drawable::IsSeenBy(camera);
}

void Canvas::Draw(DrawList& list, int /*pass*/) {
  for (const auto& batch : MakeBatches(*this)) {
    const VertexHelper& mesh = batch->mesh;
    // Batches are in the root's space, so the root's matrix applies even when a nested canvas
    // draws.
    list.AddTriangles({batch->material.Get(), batch->texture.Get()}, mesh.Vertices(),
                      mesh.Indices(), Root().GetTransform().LocalToWorld());
  }
}

void Canvas::OnEnable() {
  Drawable::OnEnable();
  World::Get<CanvasUpdater>();  // It fits the canvas from now on.
  World::Get<PointerRouter>();  // It brings the canvas its pointer events.
  Running<Canvas>::Add(*this);
  Fit();
}

void Canvas::OnDisable() {
  Drawable::OnDisable();
  Running<Canvas>::Remove(*this);
}

void Canvas::FitView(RectTransform& rect) {
  const Ref<Camera> camera = EventCamera();
  const Vector2 pixels = camera ? camera->PixelRect().Size() : World::Get<Device>().ScreenSize();
  // An empty view would give a zero size, which the scale below divides by.
  if (!(pixels.x > 0 && pixels.y > 0)) return;
  const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
  SetScaleFactor(scaler && scaler->IsEnabled() ? scaler->ScaleFor(pixels) : 1);

  rect.SetPivot({0.5f, 0.5f});
  // With both anchors together, the size delta is the size itself, whatever the parent measures.
  rect.SetAnchorMax(rect.AnchorMin());
  // On a 1920x1080 screen with a scale factor of 2, an overlay becomes 960x540 units, centred at
  // (960, 540), and its scale of 2 makes it cover every pixel.
  rect.SetSizeDelta(pixels / scaleFactor);
  rect.SetPosition(camera ? camera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance})
                          : Vector3(pixels / 2));
  rect.SetRotation(camera ? camera->GetTransform().Rotation() : Quaternion());

  // With a camera, the rectangle's height must match the view's height at the plane: a view 10
  // units high over 540 canvas units gives 10/540.
  const float scale = camera ? camera->SizeAt(planeDistance).y / rect.Size().y : scaleFactor;
  // The parent's scale is divided out so that the world scale comes out right. A parent scaled to
  // 0 cannot be undone, so the local scale is then left alone.
  const float inherited = rect.Parent() ? rect.Parent()->WorldScale().y : 1;
  if (inherited != 0) rect.SetLocalScale(kOne * (scale / inherited));
}

void Canvas::SetScaleFactor(float factor) {
  if (!std::isfinite(factor) || factor <= 0) factor = 1;
  // Fitting happens every frame, so meshes are marked for rebuilding only when the factor really
  // changed.
  if (std::exchange(scaleFactor, factor) == factor) return;
  for (const Ref<Graphic> graphic : GetComponentsInChildren<Graphic>()) {
    graphic->SetVerticesDirty();
  }
}

}  // namespace velkor
