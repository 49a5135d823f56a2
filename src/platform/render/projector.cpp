/*
 * Makes an orthographic box from the object's pose and draws the mesh renderers that may touch it
 * again, using a copy of the material that carries the box's matrix.
 */
#include "platform/render/projector.h"

#include "platform/core/type_builder.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace velkor {

void Projector::Describe(TypeBuilder<Projector>& type) {
  type.Base<Drawable>()
      .Field<&Projector::material>("material", Stored | Scripted)
      .Field<&Projector::size>("size", Stored | Scripted)
      .Field<&Projector::nearPlane>("nearPlane", Stored | Scripted)
      .Field<&Projector::farPlane>("farPlane", Stored | Scripted)
      .Field<&Projector::layers>("layers", Stored | Scripted);
}

void Projector::Draw(DrawList& list, int) {
  if (!material) return;
  // The object's scale is left out, so `size` and the planes are in world units.
  const Matrix pose = Matrix::Compose(GetTransform().Position(), GetTransform().Rotation(), kOne);
  const View box{Matrix::Orthographic(-size, size, -size, size, nearPlane, farPlane) *
                 pose.Inverse()};
  // Copied at each draw, so the shared material never receives this projector's matrix.
  drawn = material->Clone();
  drawn->SetMatrix("_Projector", box.worldToClip);

  const LayerMask reached{layers.bits & list.GetView().layers.bits};
  for (Drawable* drawable : World::Get<Drawables>().All()) {
    auto* receiver = dynamic_cast<MeshRenderer*>(drawable);
    if (receiver && reached.Contains(receiver->Owner().Layer()) &&
        box.MaySee(receiver->WorldBounds())) {
      // `Draw` would use the receiver's own materials and raise `willDraw` again.
      receiver->DrawWith(list, *drawn);
    }
  }
}

}  // namespace velkor
