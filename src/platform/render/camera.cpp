/*
 * Turns a camera's settings and pose into the view that drawing uses, and converts points between
 * world, viewport and screen. `PixelRect` gives the area in pixels, `Aspect` follows from it, and
 * `SizeAt` builds on that to give the visible size at a distance, on which the conversions rest.
 * Nothing is cached, so a changed setting, pose or target size counts from the next call. Enabling
 * and disabling keep the list of running cameras that `Main` and `All` read.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/core/type_builder.h"
#include "platform/render/drawing.h"
#include "platform/render/render_texture.h"
#include "platform/render/running.h"
#include "platform/render/shader.h"
#include "platform/scene/device.h"
#include "platform/scene/transform.h"

namespace velkor {

void Describe(TypeBuilder<ClearMode>& type) {
  type.Value("Color", ClearMode::Color)
      .Value("Depth", ClearMode::Depth)
      .Value("Nothing", ClearMode::Nothing);
}

// `target` is `Scripted` but not `Stored`, unlike the other fields.
void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Base<Component>()
      .Field<&Camera::orthographic>("orthographic", Stored | Scripted)
      .Field<&Camera::orthographicSize>("orthographicSize", Stored | Scripted)
      .Field<&Camera::fieldOfView>("fieldOfView", Stored | Scripted)
      .Field<&Camera::nearPlane>("nearPlane", Stored | Scripted)
      .Field<&Camera::farPlane>("farPlane", Stored | Scripted)
      .Field<&Camera::depth>("depth", Stored | Scripted)
      .Field<&Camera::layers>("layers", Stored | Scripted)
      .Field<&Camera::clear>("clear", Stored | Scripted)
      .Field<&Camera::background>("background", Stored | Scripted)
      .Field<&Camera::viewport>("viewport", Stored | Scripted)
      .Field<&Camera::target>("target", Scripted)
      .Property<&Camera::Main>("main", Scripted)
      .Property<&Camera::Aspect>("aspect", Scripted)
      .Property<&Camera::PixelRect>("pixelRect", Scripted)
      .Method<&Camera::WorldToViewportPoint>("WorldToViewportPoint", Scripted)
      .Method<&Camera::ViewportToWorldPoint>("ViewportToWorldPoint", Scripted)
      .Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint", Scripted)
      .Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint", Scripted)
      .Method<&Camera::ScreenPointToRay>("ScreenPointToRay", Scripted)
      .Method<&Camera::Render>("Render", Scripted);
}

Ref<Camera> Camera::Main() {
  for (const Ref<Camera> camera : Running<Camera>::All()) {
    // With several tagged cameras the order of `Running` decides, not `depth`.
    if (camera->Owner().tag == kMainTag) return camera;
  }
  return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> cameras = Running<Camera>::All();
  // Stable, so cameras of equal depth keep their order in `Running`.
  std::ranges::stable_sort(cameras, SortsBefore, [](Ref<Camera> camera) { return camera->depth; });
  return cameras;
}

Rect Camera::PixelRect() const {
  const Vector2 size = target ? target->Size() : World::Get<Device>().ScreenSize();
  // On a screen of 800 by 600, a viewport from (0.5, 0) to (1, 1) gives x 400, width 400 and
  // height 600.
  return Rect::FromCorners(Scale(viewport.Min(), size), Scale(viewport.Max(), size));
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return pixels.width / pixels.height;
}

Vector2 Camera::SizeAt(float distance) const {
  // Half the height. With a field of view of 90 degrees, at distance 10, it is 10 * tan(45°) = 10,
  // so the view is 20 high. An orthographic view is equally large at every distance.
  const float half =
      orthographic ? orthographicSize : distance * std::tan(fieldOfView / 2 * kDegToRad);
  return {2 * half * Aspect(), 2 * half};
}

View Camera::GetView() const {
  // Only the orthographic matrix uses this, so the distance of 1 has no effect on it.
  const Vector2 half = SizeAt(1) / 2;
  const Matrix projection =
      orthographic ? Matrix::Orthographic(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                   : Matrix::Perspective(fieldOfView, Aspect(), nearPlane, farPlane);
  const Vector3 position = GetTransform().Position();
  const Quaternion rotation = GetTransform().Rotation();
  // The pose is composed with `kOne` instead of the object's own scale, so scaling the object does
  // not distort the picture.
  return {projection * Matrix::Compose(position, rotation, kOne).Inverse(), PixelRect(), position,
          rotation, layers};
}

// Turns the point into the camera's space, then divides by the visible size there; the 0.5 moves
// the origin from the centre to the corner. With an orthographic size of 5, a point 5 above the
// axis gives 5 / 10 + 0.5 = 1, the top edge. Behind a perspective camera the size is negative, so
// x and y come out mirrored; a negative z tells.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 seen = GetTransform().Rotation().Inverse() * (world - GetTransform().Position());
  const Vector2 size = SizeAt(seen.z);
  return {seen.x / size.x + 0.5f, seen.y / size.y + 0.5f, seen.z};
}

// Undoes `WorldToViewportPoint`. The z must be the wanted distance: at 0, every point of a
// perspective view lands on the camera itself.
Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
  const Vector3 seen(Scale(point.XY() - Vector2{0.5f, 0.5f}, SizeAt(point.z)), point.z);
  return GetTransform().Position() + GetTransform().Rotation() * seen;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 point = WorldToViewportPoint(world);
  const Rect pixels = PixelRect();
  return Vector3(pixels.Min() + Scale(point.XY(), pixels.Size()), point.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
  const Rect pixels = PixelRect();
  return {(point.x - pixels.x) / pixels.width, (point.y - pixels.y) / pixels.height, point.z};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
  const Vector2 offCenter = ScreenToViewportPoint(Vector3(point)).XY() - Vector2{0.5f, 0.5f};
  // The offset at distance 1 is the slope of the ray. With 90 degrees, the middle of the top edge
  // gives 0.5 * 2 = 1 up for 1 ahead. Orthographic rays are all parallel.
  const Vector3 ahead = orthographic ? kForward : Vector3(Scale(offCenter, SizeAt(1)), 1);
  return {ScreenToWorldPoint(Vector3(point, nearPlane)),
          GetTransform().Rotation() * ahead.Normalized()};
}

// A new setting must be added here by hand. The object's scale and the listeners of `willRender`
// are not taken over.
void Camera::CopyFrom(const Camera& other) {
  orthographic = other.orthographic;
  orthographicSize = other.orthographicSize;
  fieldOfView = other.fieldOfView;
  nearPlane = other.nearPlane;
  farPlane = other.farPlane;
  depth = other.depth;
  layers = other.layers;
  clear = other.clear;
  background = other.background;
  viewport = other.viewport;
  target = other.target;
  GetTransform().SetPosition(other.GetTransform().Position());
  GetTransform().SetRotation(other.GetTransform().Rotation());
}

void Camera::Render(Ref<Shader> replacement) {
  World::Get<Drawing>().Render(*this, replacement.Get());
}

void Camera::OnEnable() {
  World::Get<Drawing>();  // It raises `willRender`.
  Running<Camera>::Add(*this);
}

void Camera::OnDisable() {
  Running<Camera>::Remove(*this);
}

}  // namespace velkor
