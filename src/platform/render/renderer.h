#pragma once

#include "platform/core/event.h"
#include "platform/core/geometry.h"
#include "platform/render/drawable.h"
#include "platform/render/material.h"

namespace velkor {

/// Draws a shape in the world, once with each of its materials.
class Renderer : public Drawable {
 public:
  static void Describe(TypeBuilder<Renderer>& type);

  /// The first material, which others may be using too. None when there is none.
  Ref<Material> SharedMaterial() const;
  /// Replaces the first material. With none, that pass draws nothing.
  void SetMaterial(Ref<Material> material);
  /// The first material, replaced by a copy of the renderer's own unless it is one already.
  Ref<Material> OwnMaterial();
  /// A new material of this shader that lives as long as the renderer; it is not put to use yet.
  Ref<Material> MakeMaterial(const std::string& shaderName);

  virtual Bounds WorldBounds() const = 0;

  int PassCount() const final { return static_cast<int>(materials.size()); }
  int QueueOf(int pass) const final;
  void Draw(DrawList& list, int pass) final;

  std::vector<Ref<Material>> materials;
  /// Just before a camera draws it: the moment to set material values.
  Event<> willDraw;

 protected:
  /// It starts with the shared default material of that shader.
  explicit Renderer(const char* shaderName);

  /// One pass.
  virtual void DrawWith(DrawList& list, const Material& material) = 0;

  // An override must call this.
  void OnWake() override;

 private:
  Ref<Material> Adopt(std::unique_ptr<Material> material);

  std::vector<std::unique_ptr<Material>> ownMaterials;
};

}  // namespace velkor
