/*
 * Turns the world's cameras into one picture, either in the window during the draw phase or in a
 * borrowed texture for `Capture`. Both ways go through `DrawScreen`, which hands the cameras to
 * `Render`; that draws a camera straight to its target or passes the result through its image
 * effects. `screen` tells `Render` where a camera without a target goes, and `spare` lends its
 * lists to the draw under way. Until `Start` has made `gpu`, nothing is drawn.
 */
#include "platform/render/drawing.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/render/camera.h"
#include "platform/render/gl/gpu.h"
#include "platform/render/render_texture.h"
#include "platform/scene/device.h"

namespace velkor {
namespace {

// Four calls of `Render` may be open within one another; a fifth throws.
constexpr int kDeepestNesting = 4;

std::vector<ImageEffect*> EffectsOf(const Camera& camera) {
  std::vector<ImageEffect*> effects;
  for (const auto& component : camera.Owner().Components()) {
    auto* effect = dynamic_cast<ImageEffect*>(component.get());
    if (effect && component->IsRunning()) effects.push_back(effect);
  }
  return effects;
}

// Such a camera clears the whole screen itself, so `DrawScreen` can leave out its black clear.
bool PaintsWholeScreen(Ref<Camera> camera) {
  return !camera->target && camera->clear == ClearMode::Color &&
         camera->viewport == Rect{0, 0, 1, 1};
}

std::shared_ptr<RenderTexture> BorrowSized(Vector2 size) {
  return RenderTexture::Borrow(RoundToInt(size.x), RoundToInt(size.y));
}

}  // namespace

Drawing::Drawing() = default;

Drawing::~Drawing() = default;

void Drawing::Start(Mode newMode) {
  gpu = std::make_unique<Gpu>();
  mode = newMode;
}

std::unique_ptr<Texture> Drawing::Capture() {
  if (!gpu) throw Error("there is no graphics card to draw a picture with");
  const auto canvas = BorrowSized(World::Get<Device>().ScreenSize());
  DrawScreen(canvas.get());

  std::vector<Color32> pixels = gpu->Read(*canvas);
  for (Color32& pixel : pixels) {
    // Blending leaves its own alpha in the canvas, which must not show in the picture.
    pixel.a = Color32().a;
  }
  auto picture = std::make_unique<Texture>(canvas->Width(), canvas->Height());
  picture->SetPixels(pixels);
  return picture;
}

void Drawing::Render(Camera& camera, const Shader* replacement) {
  const Rect area = camera.PixelRect();
  // Written as a negation, the test also turns away sizes that are NaN, since those fail any
  // comparison.
  if (!gpu || !(area.width >= 1 && area.height >= 1)) return;
  if (nesting == kDeepestNesting) throw Error("cameras draw one another without end");

  ++nesting;
  Guarded([&] {
    RenderTexture* target = camera.target ? camera.target.Get() : screen;
    const std::vector<ImageEffect*> effects = EffectsOf(camera);
    // This returns from the lambda alone, so the count below still goes down.
    if (effects.empty()) return DrawCamera(camera, target, replacement);
    DrawThroughEffects(camera, target, replacement, effects);
  });
  --nesting;
}

void Drawing::OnPhase(Phase phase) {
  if (phase != Phase::Draw) return;
  for (const Ref<Camera> camera : Camera::All()) {
    // Comes before the check for `gpu`, so the callbacks run even when nothing will be drawn.
    camera->willRender();
  }
  if (!gpu) return;
  if (mode == Mode::EveryFrame) DrawScreen(nullptr);
  gpu->ForgetDead();
}

void Drawing::DrawScreen(RenderTexture* into) {
  // The card counts from its start, so the difference is what this picture took, nested cameras
  // included.
  const long callsBefore = gpu->DrawCalls();
  const Vector2 size = World::Get<Device>().ScreenSize();
  screen = into;

  // Pictures in textures are made first, since the screen's cameras may show them.
  std::vector<Ref<Camera>> cameras = Camera::All();
  // A stable partition keeps the order of `Camera::All()` within both groups.
  std::stable_partition(cameras.begin(), cameras.end(),
                        [](Ref<Camera> camera) { return bool(camera->target); });
  if (std::ranges::none_of(cameras, PaintsWholeScreen)) {
    gpu->Clear(screen, Rect::FromCorners({}, size), kBlack);
  }
  for (const Ref<Camera> camera : cameras) {
    Render(*camera, nullptr);
  }
  screen = nullptr;

  Workspace work = std::move(spare);
  work.order.ListOverlays(size, work.list);
  // `usesDepth` stays false, so overlays cover the cameras' picture whatever depth it left behind.
  gpu->Draw(work.list, {.target = into});
  spare = std::move(work);
  drawCalls = static_cast<int>(gpu->DrawCalls() - callsBefore);
}

void Drawing::DrawCamera(Camera& camera, RenderTexture* target, const Shader* replacement) {
  // Taking the workspace out of `spare` keeps a draw that starts meanwhile from writing into the
  // same lists.
  Workspace work = std::move(spare);
  work.order.ListScene(camera, work.list);
  if (camera.clear != ClearMode::Nothing) {
    gpu->Clear(target, camera.PixelRect(),
               camera.clear == ClearMode::Color ? std::optional(camera.background) : std::nullopt);
  }
  gpu->Draw(work.list, {target, true, Light::Current(), replacement});
  spare = std::move(work);
}

void Drawing::DrawThroughEffects(Camera& camera, RenderTexture* target, const Shader* replacement,
                                 const std::vector<ImageEffect*>& effects) {
  // `area` lies within the target, while `whole` has the same size at the origin, as the borrowed
  // textures hold this camera's picture alone.
  const Rect area = camera.PixelRect();
  const Rect whole = Rect::FromCorners({}, area.Size());
  auto source = BorrowSized(area.Size());
  auto destination = BorrowSized(area.Size());

  // The camera draws to its real target first, so the copy also takes in what lay there before,
  // such as an earlier camera's picture under one that clears nothing.
  DrawCamera(camera, target, replacement);
  gpu->Copy(target, area, source.get(), whole);
  for (ImageEffect* effect : effects) {
    // The swap makes this effect's output the next one's input. If it does not succeed, the next
    // effect reads the same source again.
    if (Guarded([&] { effect->OnRenderImage(*source, *destination); })) source.swap(destination);
  }
  gpu->Copy(source.get(), whole, target, area);
}

}  // namespace velkor
