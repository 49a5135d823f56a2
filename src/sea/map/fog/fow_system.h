#pragma once

#include <optional>

#include "frame/pools/mono_singleton.h"
#include "sea/map/fog/fog_grid.h"
#include "sea/map/fog/i_fow_revealer.h"

namespace velkor {

class Texture;

/// The fog of war: a few times a second it works out what the revealers see and have ever seen, and
/// puts that in a texture for `FOWRender`. Points are in the fog plane; see `ToFogPlane`.
class FOWSystem : public MonoSingleton<FOWSystem> {
 public:
  enum class State { Blending, NeedUpdate, UpdateTexture };

  static void Describe(TypeBuilder<FOWSystem>& type);

  FOWSystem();
  ~FOWSystem() override;

  /// Both take effect at the next pass and ignore null. The queue belongs to the world, and a new
  /// fog system starts without revealers.
  static void AddRevealer(const IFOWRevealer* rev);
  static void RemoveRevealer(const IFOWRevealer* rev);

  /// Starts afresh with a square of this side around the origin, at one texel a world unit.
  void SetSize(float v);
  /// Both are false until there is a size.
  bool IsVisible(Vector3 pos) const;
  bool IsExplored(Vector3 pos) const;
  /// Runs a pass and shows it without blending.
  void RenderImmediately();

  /// None until the first pass.
  Ref<Texture> texture() const;
  float blendFactor() const { return mBlendFactor; }

  float worldSize = 1024;
  int textureSize = 1024;
  float updateFrequency = 0.3f;   ///< Seconds between passes, at least.
  float textureBlendTime = 0.5f;  ///< Seconds.
  int blurIterations = 2;
  float radiusOffset = 0;  ///< Texels taken off every radius.
  bool enableSystem = true;
  bool enableRender = true;
  bool enableFog = true;   ///< Darkens what is unexplored.
  bool enableFog2 = true;  ///< Dims what is explored but out of sight.

 private:
  void Init() override;
  void Dispose() override;
  void OnFrame() override;
  void OnLateFrame() override;

  void MergeRevealers();
  void UpdateBuffer();
  void UpdateTexture();
  float WorldToTex() const { return static_cast<float>(textureSize) / worldSize; }
  Vector2 ToTexels(Vector3 pos) const;

  Vector3 mOrigin;  ///< The corner of the square.
  int mTextureSizeSqr = 0;
  std::vector<IFOWRevealer::Handle> mRevealers;
  std::optional<FogGrid> grid;
  std::unique_ptr<Texture> mTexture;
  float mBlendFactor = 0;
  float mNextUpdate = 0;
  State mState = State::Blending;
};

}  // namespace velkor
