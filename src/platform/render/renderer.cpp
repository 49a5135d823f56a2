/*
 * Draws one pass for each entry of `materials` and keeps track of which materials belong to this
 * renderer. A material's `renderer` id marks its owner, and `ownMaterials` keeps it alive.
 */
#include "platform/render/renderer.h"

#include "platform/core/type_builder.h"

namespace velkor {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
  type.Base<Drawable>()
      .Field<&Renderer::materials>("materials", Stored | Scripted)
      .Property<&Renderer::OwnMaterial, &Renderer::SetMaterial>("material", Scripted)
      .Property<&Renderer::SharedMaterial, &Renderer::SetMaterial>("sharedMaterial", Scripted)
      .Property<&Renderer::WorldBounds>("bounds", Scripted);
}

Renderer::Renderer(const char* shaderName) : materials{Material::Find(shaderName)} {}

Ref<Material> Renderer::SharedMaterial() const {
  return materials.empty() ? nullptr : materials.front();
}

void Renderer::SetMaterial(Ref<Material> material) {
  if (materials.empty()) materials.emplace_back();
  materials.front() = material;
}

// Copies at most once for a given material: the copy bears this renderer's id, so the next call
// returns it as it is.
Ref<Material> Renderer::OwnMaterial() {
  const Ref<Material> current = SharedMaterial();
  if (current && current->renderer != Id()) SetMaterial(Adopt(current->Clone()));
  return SharedMaterial();
}

Ref<Material> Renderer::MakeMaterial(const std::string& shaderName) {
  return Adopt(Material::Create(shaderName));
}

// `pass` must be below `PassCount()`; it is not checked here.
int Renderer::QueueOf(int pass) const {
  const Material* material = materials[pass].Get();
  return material ? material->Queue() : RenderQueue::kOpaque;
}

void Renderer::Draw(DrawList& list, int pass) {
  if (pass == 0) willDraw();
  // Checked after `willDraw`, whose handlers may have shortened `materials`.
  if (pass >= PassCount()) return;
  if (const Material* material = materials[pass].Get()) DrawWith(list, *material);
}

void Renderer::OnWake() {
  // A copy of a live object must not lose its materials when the original goes.
  for (Ref<Material>& material : materials) {
    // A material without an owner is shared and stays shared; only one owned by another renderer
    // is copied.
    const bool isOthers =
        material && material->renderer != ObjectId() && material->renderer != Id();
    if (isOthers) material = Adopt(material->Clone());
  }
}

// An adopted material stays until the renderer goes, even once it is replaced in `materials`.
Ref<Material> Renderer::Adopt(std::unique_ptr<Material> material) {
  material->renderer = Id();
  return ownMaterials.emplace_back(std::move(material)).get();
}

}  // namespace velkor
