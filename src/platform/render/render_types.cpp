/*
 * Adds the rendering types to the type registry, assets first and then scene components, each
 * group along with the small types that its settings use.
 */
#include "platform/render/render_types.h"

#include "platform/core/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/projector.h"
#include "platform/render/render_texture.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/sprite_renderer.h"

namespace velkor {

void RegisterRenderTypes(TypeRegistry& registry) {
  registry.Add<Texture, TextureFilter, TextureWrap, RenderTexture, Sprite, SpriteBorder,
               SpriteAtlas, Mesh, BoneWeight, Shader, Material>();
  // `Renderer` is abstract and is not listed itself; `Spread` is here for the ranges of
  // `ParticleSystem`.
  registry.Add<Camera, ClearMode, Light, Projector, MeshRenderer, SkinnedMeshRenderer,
               SpriteRenderer, LineRenderer, ParticleSystem, Spread>();
}

}  // namespace velkor
