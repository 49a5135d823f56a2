/*
 * Collects the sprites of registered texts into one mesh for each graphic and redraws the graphics
 * whose mesh has changed. `LateUpdate` advances the animation and hands the queued texts to the
 * subclass's `Rebuild`, which gathers quads with `Parse` and passes them to `RefreshSubUIMesh`.
 * That stores them in `renderData`, from where the graphics fetch their texture and vertices. A
 * graphic without a record there draws nothing.
 */
#include "ui/rich_text/emoji_render.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/type_builder.h"
#include "platform/render/texture.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "ui/rich_text/inline_manager.h"
#include "ui/rich_text/inline_text.h"
#include "ui/rich_text/sprite_graphic.h"

namespace velkor {
namespace {

constexpr int kQuad = 4;

// Keeps the order of first insertion; false means that the item was there already.
template <class T>
bool AddOnce(std::vector<Ref<T>>& list, T& item) {
  if (std::ranges::count(list, Ref<T>(item)) > 0) return false;
  list.push_back(item);
  return true;
}

Ref<SpriteGraphic> CreateInstance(Transform& parent) {
  const auto graphic = SceneObject::CreateRect("pre_Sprite", parent)->AddComponent<SpriteGraphic>();
  // Sprites must not catch the pointer in place of what lies behind them.
  graphic->raycastTarget = false;
  return graphic;
}

void Redraw(SpriteGraphic& graphic, Ref<IEmojiRender> render) {
  graphic.Draw(render);
  graphic.SetDirtyMask();
  graphic.SetVerticesDirty();
}

}  // namespace

void Describe(TypeBuilder<EmojiRenderType>& type) {
  type.Value("RenderGroup", EmojiRenderType::RenderGroup)
      .Value("RenderUnit", EmojiRenderType::RenderUnit)
      .Value("RenderBoth", EmojiRenderType::RenderBoth);
}

// Skips empty entries. If several atlases share an id, the first one wins.
Ref<SpriteAsset> FirstAtlasWithId(const std::vector<Ref<SpriteAsset>>& atlases, int id) {
  const auto found =
      std::ranges::find_if(atlases, [id](auto atlas) { return atlas && atlas->ID == id; });
  return found == atlases.end() ? nullptr : *found;
}

bool IEmojiRender::isRendingAtlas(SpriteAsset& asset) const {
  return std::ranges::count(allAtlases, Ref<SpriteAsset>(asset)) > 0;
}

void IEmojiRender::PrepareAtlas(SpriteAsset& asset) {
  AddOnce(allAtlases, asset);
}

bool IEmojiRender::TryRendering(InlineText& text) {
  AddOnce(allTexts, text);
  return AddOnce(rebuildQueue, text);
}

void IEmojiRender::DisRendering(InlineText& text) {
  // Removed first and queued after, so that the rebuild finds the text unregistered and takes its
  // sprites away. A text that was never registered queues nothing.
  if (std::erase(allTexts, Ref<InlineText>(text)) > 0) AddOnce(rebuildQueue, text);
}

void IEmojiRender::LateUpdate() {
  // Destroyed texts leave empty Refs, which the loop below would dereference.
  std::erase(allTexts, nullptr);
  if (!startTime && !allTexts.empty()) startTime = Time::SinceSceneLoad();
  // At a `Speed` of 8, 1.5 seconds after the start is step 12, which is frame 12 % 5 = 2 of a
  // group of five. Step 0 leaves the frames that the parser set.
  const int step = startTime ? RoundToInt((Time::SinceSceneLoad() - *startTime) * Speed) : 0;
  for (const Ref<InlineText> text : allTexts) {
    const bool hasNewFrame = step >= 1 && Animate(*text, step);
    // Both checks have side effects, as `Animate` stores the new frame and `HasMoved` may store
    // the new place. That is why `Animate` runs beforehand: inside this condition it would be
    // skipped for a text that moved.
    if (HasMoved(*text) || hasNewFrame) AddOnce(rebuildQueue, *text);
  }
  // The queue is emptied before the call, so a text queued during the rebuild waits for the next
  // frame and is not lost.
  if (!rebuildQueue.empty()) Rebuild(std::exchange(rebuildQueue, {}));
}

void IEmojiRender::Clear() {
  allAtlases.clear();
  allTexts.clear();
  rebuildQueue.clear();
  // The records are moved out first, so a graphic that asks for its mesh while being redrawn
  // already finds none. Ids of destroyed graphics resolve to null and are passed over.
  for (const auto& [id, record] : std::exchange(renderData, {})) {
    if (Object* graphic = Resolve(id)) Redraw(static_cast<SpriteGraphic&>(*graphic), nullptr);
  }
}

void IEmojiRender::Dispose() {
  Clear();
  // `Clear` alone lets the animation clock run on; here the next text starts it anew.
  startTime.reset();
}

Ref<Texture> IEmojiRender::getRenderTexture(const SpriteGraphic& graphic) const {
  const auto record = renderData.find(graphic.Id());
  return record == renderData.end() ? nullptr : record->second->getTexture();
}

void IEmojiRender::FillMesh(const SpriteGraphic& graphic, VertexHelper& vh) const {
  if (!getRenderTexture(graphic)) return;
  const UnitMeshInfo& mesh = *renderData.at(graphic.Id());
  if (mesh.VertCnt() != mesh.UVCnt()) return Log::Error("data error");

  const Color32 color = Color32::From(graphic.GetColor());
  std::array<Vertex, kQuad> quad;
  for (int i = 0; i < mesh.VertCnt(); ++i) {
    quad[i % kQuad] = {mesh.GetVert(i), color, mesh.GetUV(i)};
    // Each fourth vertex completes a quad, so 8 vertices give two, and a remainder of fewer than
    // four is not drawn.
    if (i % kQuad == kQuad - 1) vh.AddQuad(quad);
  }
}

void IEmojiRender::Release(const SpriteGraphic& graphic) {
  renderData.erase(graphic.Id());
}

Ref<SpriteGraphic> IEmojiRender::CreateSpriteRender(Stock& stock, Transform& parent) {
  // Built on first use, and again when its object has gone with the world.
  if (!stock.object) {
    stock.object = SceneObject::Create(stock.name);
    for (int i = 0; i < stock.size; ++i) {
      CreateInstance(stock.object->GetTransform());
    }
  }
  // Reparenting below takes the graphic out of the stock, so the next call finds another. With a
  // stock of 4, the fifth call finds none and makes its own.
  Ref<SpriteGraphic> graphic = stock.object->GetComponentInChildren<SpriteGraphic>();
  if (!graphic) graphic = CreateInstance(parent);
  graphic->GetTransform().SetParent(parent, false);
  graphic->Owner().SetLayer(parent.Owner().Layer());
  graphic->Owner().tag = parent.Owner().tag;
  return graphic;
}

bool IEmojiRender::IsRegistered(Ref<InlineText> text) const {
  return text && std::ranges::count(allTexts, text) > 0;
}

void IEmojiRender::Parse(InlineText& text, Quads& quads) {
  if (allAtlases.empty()) return;
  for (const auto& tag : text.PopEmojiData()) {
    if (!tag->ignore) ParsePosAndUV(text, *tag, quads);
  }
}

void IEmojiRender::ParsePosAndUV(InlineText& text, const IFillData& tag, Quads& quads) {
  const Ref<SpriteAsset> atlas = FirstAtlasWithId(allAtlases, tag.ID);
  if (!atlas || !atlas->texSource) return Log::Error("missing {} atlas", tag.ID);

  const Ref<SpriteGraphic> graphic = FindGraphic(text, *atlas);
  const Transform& source = text.GetTransform();
  const Transform& target = graphic->GetTransform();
  // By way of the world only if need be, since a text that is scaled to nothing has no way back.
  const bool isChild = target.Parent().Get() == &source;
  UnitMeshInfo& mesh = quads[graphic];
  mesh.SetAtlas(atlas);
  for (const Vector3 corner : tag.pos) {
    // For a child, subtracting the position suffices as long as the graphic is neither rotated nor
    // scaled itself: a corner at (50, 20, 0) with the graphic at (10, 5, 0) becomes (40, 15, 0).
    mesh.AddVert(isChild ? corner - target.LocalPosition()
                         : target.InverseTransformPoint(source.TransformPoint(corner)));
  }
  for (const Vector2 uv : tag.uv) {
    mesh.AddUV(uv);
  }
}

void IEmojiRender::RefreshSubUIMesh(Ref<SpriteGraphic> graphic, const Quads& quads) {
  if (!graphic) return;
  const auto mesh = quads.find(graphic);
  if (mesh == quads.end()) {
    // Redrawn only if it had a record, so a graphic that is already empty is not dirtied on each
    // rebuild.
    if (renderData.erase(graphic.Id()) > 0) Redraw(*graphic, nullptr);
    return;
  }
  // Creates an empty lease for a graphic that is new here; the next line fills it from the pool,
  // since other methods dereference records unchecked.
  UnitMeshInfoPool::Lease& record = renderData[graphic.Id()];
  if (!record) record = UnitMeshInfoPool::Get();
  // Unchanged quads end here, which spares the graphic a redraw when other texts caused the
  // rebuild.
  if (record->Equals(mesh->second)) return;
  record->Copy(mesh->second);
  Redraw(*graphic, *this);
}

bool IEmojiRender::Animate(const InlineText& text, int step) const {
  bool hasChanged = false;
  for (const auto& tag : text.PopEmojiData()) {
    const SpriteInfoGroup* group = manager.FindSpriteGroup(tag->Tag).group;
    // A group with a single frame has nothing to animate.
    if (tag->ignore || !group || group->spritegroups.size() < 2) continue;
    const std::vector<Vector2>& uv = group->spritegroups[step % group->spritegroups.size()].uv;
    // Most steps repeat the frame shown already when `Speed` is below the frame rate; only a real
    // change may cause a rebuild.
    if (tag->uv == uv) continue;
    // Stored in the tag itself, from where `ParsePosAndUV` copies it into the mesh.
    tag->uv = uv;
    hasChanged = true;
  }
  return hasChanged;
}

}  // namespace velkor
