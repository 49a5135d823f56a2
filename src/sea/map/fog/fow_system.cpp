/*
 * Runs the fog in passes that are spread over frames. `OnFrame` asks for a pass once the interval
 * is over, `OnLateFrame` computes it in the grid, and a later `OnFrame` uploads the result, with
 * `mState` keeping these steps in turn. Revealers are queued in the world and join the list at the
 * start of a pass, so the list does not change while a pass goes through it. Until `SetSize` has
 * made a grid, a pass does no more than merge the queues.
 */
#include "sea/map/fog/fow_system.h"

#include <algorithm>

#include "platform/core/type_builder.h"
#include "platform/render/texture.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

constexpr int kFramesBetweenChances = 5;

using Handles = std::vector<IFOWRevealer::Handle>;

/// Revealers that wait for the next pass, added and removed: a service of the world, so that a
/// new world starts with none queued.
struct WaitingRevealers {
  Handles added;
  Handles removed;
};

void Queue(Handles WaitingRevealers::*queue, const IFOWRevealer* revealer) {
  if (revealer) (World::Get<WaitingRevealers>().*queue).push_back(revealer->GetHandle());
}

Handles Take(Handles WaitingRevealers::*queue) {
  return std::exchange(World::Get<WaitingRevealers>().*queue, {});
}

}  // namespace

void FOWSystem::Describe(TypeBuilder<FOWSystem>& type) {
  type.Base<Component>()
      .Field<&FOWSystem::updateFrequency>("updateFrequency", Stored)
      .Field<&FOWSystem::textureBlendTime>("textureBlendTime", Stored)
      .Field<&FOWSystem::blurIterations>("blurIterations", Stored)
      .Field<&FOWSystem::radiusOffset>("radiusOffset", Stored)
      .Field<&FOWSystem::enableSystem>("enableSystem", Stored)
      .Field<&FOWSystem::enableRender>("enableRender", Stored)
      .Field<&FOWSystem::enableFog>("enableFog", Stored)
      .Field<&FOWSystem::enableFog2>("enableFog2", Stored);
}

// Both are defined here because the `unique_ptr` member needs the complete `Texture`, which the
// header only declares.
FOWSystem::FOWSystem() = default;
FOWSystem::~FOWSystem() = default;

void FOWSystem::AddRevealer(const IFOWRevealer* rev) {
  Queue(&WaitingRevealers::added, rev);
}

void FOWSystem::RemoveRevealer(const IFOWRevealer* rev) {
  Queue(&WaitingRevealers::removed, rev);
}

void FOWSystem::Init() {
  Take(&WaitingRevealers::added);
  Take(&WaitingRevealers::removed);
}

void FOWSystem::Dispose() {
  grid.reset();
  mTexture.reset();
}

void FOWSystem::SetSize(float v) {
  // Written as a negation so that a NaN is refused as well.
  if (!(v > 0 && v <= Texture::kMaxSize)) throw Error("the fog cannot be {} units wide", v);
  worldSize = v;
  // A side of 100.5 gives 101 texels, so `WorldToTex` is then slightly above one.
  textureSize = CeilToInt(v);
  mTextureSizeSqr = textureSize * textureSize;
  mOrigin = {-v / 2, 0, -v / 2};
  grid.emplace(textureSize);
  if (mTexture) mTexture->Resize(textureSize, textureSize);
}

Ref<Texture> FOWSystem::texture() const {
  return mTexture.get();
}

Vector2 FOWSystem::ToTexels(Vector3 pos) const {
  const Vector3 fromCorner = pos - mOrigin;
  return Vector2{fromCorner.x, fromCorner.z} * WorldToTex();
}

bool FOWSystem::IsVisible(Vector3 pos) const {
  return grid && grid->IsVisible(ToTexels(pos));
}

bool FOWSystem::IsExplored(Vector3 pos) const {
  return grid && grid->IsExplored(ToTexels(pos));
}

void FOWSystem::OnFrame() {
  if (!enableSystem) return;
  mBlendFactor =
      textureBlendTime > 0 ? Clamp01(mBlendFactor + Time::Delta() / textureBlendTime) : 1;

  if (mState == State::UpdateTexture) {
    UpdateTexture();
  } else if (mState == State::Blending && mNextUpdate < Time::Now()) {
    mState = State::NeedUpdate;
    mNextUpdate = Time::Now() + updateFrequency;
  }
}

void FOWSystem::OnLateFrame() {
  if (mState == State::NeedUpdate && Time::FrameCount() % kFramesBetweenChances == 0) {
    UpdateBuffer();
  }
}

void FOWSystem::RenderImmediately() {
  UpdateBuffer();
  if (grid) UpdateTexture();
  mBlendFactor = 1;
}

void FOWSystem::MergeRevealers() {
  std::ranges::move(Take(&WaitingRevealers::added), std::back_inserter(mRevealers));
  // Additions are merged first, so a revealer that was added once and then removed since the last
  // pass ends up unlisted. Each removal takes out one entry. If its revealer is already gone,
  // `lock` gives null and can match just an expired entry, which would be erased below anyway.
  for (const IFOWRevealer::Handle& removed : Take(&WaitingRevealers::removed)) {
    const auto listed = std::ranges::find(mRevealers, removed.lock(), &IFOWRevealer::Handle::lock);
    if (listed != mRevealers.end()) mRevealers.erase(listed);
  }
  // After this the handles are live for the pass, which uses what `lock` returns without a test.
  std::erase_if(mRevealers, [](const IFOWRevealer::Handle& handle) { return handle.expired(); });
}

void FOWSystem::UpdateBuffer() {
  MergeRevealers();
  if (!grid) return;

  // The default 0.3 s between passes is shorter than the default blend of 0.5 s, so a pass may
  // begin in the middle of a blend, and the grid is told how far that got.
  grid->BeginPass(textureBlendTime > 0 ? mBlendFactor : 1);
  for (const IFOWRevealer::Handle& handle : mRevealers) {
    const auto revealer = handle.lock();
    if (!revealer->IsValid()) continue;
    grid->RevealUsingRadius(ToTexels(revealer->GetPosition()),
                            revealer->GetRadius() * WorldToTex() - radiusOffset);
  }
  for (int i = 0; i < blurIterations; ++i) {
    grid->BlurVisibility();
  }
  grid->RevealMap();
  grid->MergeBuffer();
  mState = State::UpdateTexture;
}

void FOWSystem::UpdateTexture() {
  // With rendering off the state stays `UpdateTexture`, so no timed pass follows until it is on
  // again.
  if (!enableRender || !grid) return;
  if (mTexture) {
    mBlendFactor = 0;
  } else {
    mTexture = std::make_unique<Texture>(grid->Size(), grid->Size());
    mTexture->wrap = TextureWrap::Clamp;
  }
  mTexture->SetPixels(grid->Display());
  mState = State::Blending;
}

}  // namespace velkor
