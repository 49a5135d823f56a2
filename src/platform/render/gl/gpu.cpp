/*
 * Carries out clears, draws, copies and reads on the graphics card, and makes textures, meshes and
 * programs there when an asset is first used. `Draw` binds the target, uploads the list's own
 * triangles once and passes the batches to `DrawBatch`, which picks a program, sets the state and
 * draws from a mesh or the stream. OpenGL's state outlasts these calls, so drawing sets its
 * blending, depth and culling anew for each batch, and the scissor test is on only within `Clear`.
 */
#include "platform/render/gl/gpu.h"

#include "platform/render/gl/gl_geometry.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/gl/gl_texture.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_texture.h"
#include "platform/render/shader_files.h"

namespace velkor {
namespace {

/// An area in whole pixels, within what OpenGL can take.
struct PixelBox {
  // Edges are rounded, not sizes, so neighbours meet without a gap: areas from 0 to 10.4 and from
  // 10.4 to 20 share the edge 10.
  explicit PixelBox(const Rect& area)
      : left(Snap(area.x)),
        bottom(Snap(area.y)),
        right(Snap(area.Max().x)),
        top(Snap(area.Max().y)) {}

  static GLint Snap(float pixels) {
    return Clamp(RoundToInt(pixels), -Texture::kMaxSize, Texture::kMaxSize);
  }
  // OpenGL refuses a negative size, so an area turned inside out becomes empty.
  void PassTo(decltype(glViewport) set) const {
    set(left, bottom, std::max(right - left, 0), std::max(top - bottom, 0));
  }

  GLint left, bottom, right, top;
};

void Switch(GLenum capability, bool on) {
  (on ? glEnable : glDisable)(capability);
}

void SetBlending(Blending blending) {
  Switch(GL_BLEND, blending != Blending::Off);
  if (blending == Blending::Add) return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  glBlendFunc(blending == Blending::Multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// Keywords that the shader does not mention would only have it compiled again.
std::string DefinesOf(const Shader& shader, const Material& material) {
  std::string defines;
  for (const std::string& keyword : material.Keywords()) {
    const auto isIn = [&](std::string_view code) { return code.find(keyword) != code.npos; };
    if (isIn(ShaderPrelude()) || isIn(shader.Code())) defines += "#define " + keyword + '\n';
  }
  return defines;
}

}  // namespace

struct Gpu::Resources {
  GLuint FramebufferOf(RenderTexture* target) {
    return target ? textures.Of(*target).Framebuffer(*target) : 0;
  }
  const GlProgram& ProgramOf(const Shader& shader, const std::string& defines) {
    // Compiles only when this text of defines is new for the shader. A program that failed is kept
    // too, so it is not compiled and logged again at the next draw.
    return programs.Of(shader).try_emplace(defines, shader, defines).first->second;
  }

  GlCache<Texture, GlTexture> textures;
  GlCache<Mesh, GlMesh> meshes;
  GlCache<Shader, std::map<std::string, GlProgram>> programs;
  GlStream stream;
};

Gpu::Gpu() : resources(std::make_unique<Resources>()) {
  // At equal depth the later drawing wins, so a surface can be drawn over itself.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

Gpu::~Gpu() = default;

void Gpu::Clear(RenderTexture* target, const Rect& area, std::optional<Color> color) {
  glBindFramebuffer(GL_FRAMEBUFFER, resources->FramebufferOf(target));
  // `glClear` ignores the viewport; only the scissor keeps it within the area.
  glEnable(GL_SCISSOR_TEST);
  PixelBox(area).PassTo(glScissor);
  // With the mask left off by an earlier batch, depth would not be wiped.
  glDepthMask(GL_TRUE);
  // Matches the multiplied colours that drawing leaves: red 1 at alpha 0.5 is stored as 0.5.
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
  glDisable(GL_SCISSOR_TEST);
}

void Gpu::Draw(const DrawList& list, const Pass& pass) {
  if (list.Batches().empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, resources->FramebufferOf(pass.target));
  PixelBox(list.GetView().viewport).PassTo(glViewport);
  resources->stream.Upload(list);
  for (const DrawList::Batch& batch : list.Batches()) {
    DrawBatch(list, batch, pass);
  }
}

void Gpu::DrawBatch(const DrawList& list, const DrawList::Batch& batch, const Pass& pass) {
  const Material& material = *batch.paint.material;
  // A replacement brings its own code and settings, while keywords and values still come from the
  // batch's material.
  const Shader* shader = pass.replacement ? pass.replacement : material.GetShader().Get();
  if (!shader) return;
  const GlProgram& program = resources->ProgramOf(*shader, DefinesOf(*shader, material));
  if (!program.IsValid()) return;

  const Shader::Settings& settings = shader->GetSettings();
  program.Use({batch.paint, list.GetView(), pass.lighting, [&](const Texture& texture) {
                 resources->textures.Of(texture).Bind(texture, settings.readsData);
               }});
  SetBlending(settings.blending);
  Switch(GL_DEPTH_TEST, pass.usesDepth && settings.testsDepth);
  // With the depth test off, OpenGL writes no depth whatever the mask says.
  glDepthMask(settings.writesDepth);
  // Flat things are mirrored freely, so only meshes have a back.
  Switch(GL_CULL_FACE, batch.mesh && settings.cullsBack);
  // Mirroring reverses the winding of triangles, so the front must turn too, or culling would drop
  // the faces that should show.
  glFrontFace(batch.isMirrored ? GL_CCW : GL_CW);

  if (batch.mesh) {
    // For a mesh, `first` and `count` pick matrices out of the list's placements; for the stream
    // they pick indices.
    const auto placements = std::span(list.Placements()).subspan(batch.first, batch.count);
    resources->meshes.Of(*batch.mesh).Draw(*batch.mesh, placements);
  } else {
    resources->stream.Draw(batch);
  }
  ++drawCalls;
}

void Gpu::Copy(RenderTexture* from, const Rect& fromArea, RenderTexture* to, const Rect& toArea) {
  // Both are fetched before either is bound, since `FramebufferOf` may bind to GL_FRAMEBUFFER,
  // which replaces the read and the draw binding at once.
  const GLuint source = resources->FramebufferOf(from);
  const GLuint destination = resources->FramebufferOf(to);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  const PixelBox a(fromArea);
  const PixelBox b(toArea);
  glBlitFramebuffer(a.left, a.bottom, a.right, a.top, b.left, b.bottom, b.right, b.top,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::vector<Color32> Gpu::Read(RenderTexture& texture) {
  std::vector<Color32> pixels(size_t(texture.Width()) * texture.Height());
  glBindFramebuffer(GL_FRAMEBUFFER, resources->FramebufferOf(&texture));
  // Rows arrive from the bottom up. At four bytes a pixel they need no padding under OpenGL's
  // default alignment.
  glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// Tries the shader without keywords, so code that only a keyword switches on is not tested. The
// program stays cached for later draws.
bool Gpu::Accepts(const Shader& shader) {
  return resources->ProgramOf(shader, "").IsValid();
}

void Gpu::ForgetDead() {
  resources->textures.ForgetDead();
  resources->meshes.ForgetDead();
  resources->programs.ForgetDead();
}

}  // namespace velkor
