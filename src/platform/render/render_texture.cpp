/*
 * Draws into textures through the world's graphics card, which is looked up at each call, and
 * keeps a pool of textures to lend. `Blit` records a single rectangle in a draw list and draws it
 * at once.
 */
#include "platform/render/render_texture.h"

#include "platform/core/type_builder.h"
#include "platform/render/drawing.h"
#include "platform/render/gl/gpu.h"
#include "platform/render/material.h"

namespace velkor {
namespace {

// The pool holds one reference to each texture, so a use count of 1 means that nobody has it on
// loan.
struct LentTextures {
  std::vector<std::shared_ptr<RenderTexture>> all;
};

Gpu* CurrentGpu() {
  return World::Get<Drawing>().GetGpu();
}

Ref<RenderTexture> NewRenderTexture(int width, int height) {
  return KeepAsset(std::make_unique<RenderTexture>(width, height));
}

}  // namespace

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
  type.Base<Texture>()
      .Constructor<&NewRenderTexture>()
      .Method<&RenderTexture::Clear>("Clear", Scripted)
      .Method<&RenderTexture::Blit>("Blit", Scripted)
      .Method<&RenderTexture::ReadBack>("ReadBack", Scripted);
}

RenderTexture::RenderTexture(int width, int height) : Texture(width, height) {
  // Keeps filtering at one edge from mixing in the opposite edge.
  wrap = TextureWrap::Clamp;
  // Shaders give colours already multiplied by alpha, and that is what gets stored here.
  isPremultiplied = true;
}

std::shared_ptr<RenderTexture> RenderTexture::Borrow(int width, int height) {
  auto& all = World::Get<LentTextures>().all;
  const auto isFree = [](const auto& texture) { return texture.use_count() == 1; };
  for (const std::shared_ptr<RenderTexture>& texture : all) {
    if (isFree(texture) && texture->Width() == width && texture->Height() == height) return texture;
  }
  // Resizing the window must not pile up textures of sizes that nobody asks for again.
  constexpr size_t kMostKept = 8;
  // Textures on loan stay, so the pool can grow past eight while they are all in use.
  if (all.size() >= kMostKept) std::erase_if(all, isFree);
  return all.emplace_back(std::make_shared<RenderTexture>(width, height));
}

void RenderTexture::Clear(Color color) {
  if (Gpu* gpu = CurrentGpu()) gpu->Clear(this, Rect::FromCorners({}, Size()), color);
}

void RenderTexture::Blit(Ref<Texture> source, Ref<Material> material) {
  Gpu* gpu = CurrentGpu();
  if (!gpu) return;
  if (!material) material = Material::Find(ShaderName::kCopy);

  DrawList list;
  list.Begin(View::Flat(Size()));
  list.AddRect({material.Get(), source.Get()}, list.GetView().viewport, {0, 0, 1, 1}, {}, {});
  gpu->Draw(list, {.target = this});
}

void RenderTexture::ReadBack() {
  if (Gpu* gpu = CurrentGpu()) SetPixels(gpu->Read(*this));
}

}  // namespace velkor
