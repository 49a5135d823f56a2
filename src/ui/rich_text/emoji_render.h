#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/core/describe.h"
#include "platform/core/object.h"
#include "ui/rich_text/unit_mesh_info.h"

namespace velkor {

class IFillData;
class InlineManager;
class InlineText;
class SceneObject;
class SpriteGraphic;
class Transform;
class VertexHelper;

enum class EmojiRenderType {
  RenderGroup,  ///< One graphic for each canvas and atlas.
  RenderUnit,   ///< One for each text and atlas.
  RenderBoth,   ///< Not supported.
};
void Describe(TypeBuilder<EmojiRenderType>& type);

Ref<SpriteAsset> FirstAtlasWithId(const std::vector<Ref<SpriteAsset>>& atlases, int id);

/// Draws and animates the sprites of a manager's rich texts. It keeps a record for each of its
/// graphics that holds exactly that graphic's current quads; a subclass decides which graphic a
/// sprite goes on.
class IEmojiRender : public Object {
 public:
  virtual EmojiRenderType renderType() const = 0;

  const std::vector<Ref<InlineText>>& GetAllRenders() const { return allTexts; }
  const std::vector<Ref<SpriteAsset>>& GetAllRenderAtlas() const { return allAtlases; }
  bool isRendingAtlas(SpriteAsset& asset) const;
  void PrepareAtlas(SpriteAsset& asset);

  /// Both queue the text for the next `LateUpdate`. False when it was queued already.
  bool TryRendering(InlineText& text);
  void DisRendering(InlineText& text);
  /// Once a frame. All sprites share one clock, which starts at the first call with a text.
  void LateUpdate();
  /// Forgets its texts and atlases, and empties its graphics, which stay in the scene.
  void Clear();
  void Dispose();

  /// For its graphics.
  Ref<Texture> getRenderTexture(const SpriteGraphic& graphic) const;
  void FillMesh(const SpriteGraphic& graphic, VertexHelper& vh) const;
  void Release(const SpriteGraphic& graphic);

  float Speed = 0;  ///< Frames a second.

 protected:
  using Quads = std::map<Ref<SpriteGraphic>, UnitMeshInfo>;

  /// Graphics that were made ahead, under a top-level object.
  struct Stock {
    const char* name;
    int size;
    Ref<SceneObject> object = {};
  };

  explicit IEmojiRender(InlineManager& manager) : manager(manager) {}

  static Ref<SpriteGraphic> CreateSpriteRender(Stock& stock, Transform& parent);
  bool IsRegistered(Ref<InlineText> text) const;
  /// Adds the quads of the text's sprites.
  void Parse(InlineText& text, Quads& quads);
  /// Gives a graphic its quads, which may be none, and dirties it if they are new.
  void RefreshSubUIMesh(Ref<SpriteGraphic> graphic, const Quads& quads);

  InlineManager& manager;

 private:
  virtual Ref<SpriteGraphic> FindGraphic(InlineText& text, SpriteAsset& atlas) = 0;
  /// Whether the text has to be rebuilt although it has not changed.
  virtual bool HasMoved(InlineText&) { return false; }
  /// Some of the texts may be gone, or no longer registered.
  virtual void Rebuild(const std::vector<Ref<InlineText>>& queued) = 0;

  void ParsePosAndUV(InlineText& text, const IFillData& tag, Quads& quads);
  /// Whether any sprite has a new frame.
  bool Animate(const InlineText& text, int step) const;

  std::vector<Ref<SpriteAsset>> allAtlases;
  std::vector<Ref<InlineText>> allTexts;
  std::vector<Ref<InlineText>> rebuildQueue;
  std::map<ObjectId, UnitMeshInfoPool::Lease> renderData;  ///< Of the graphics that show something.
  std::optional<float> startTime;
};

}  // namespace velkor
