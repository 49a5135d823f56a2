/*
 * Links the rich texts below this component with the atlases they name and the renderer that draws
 * them. On waking it builds the renderer, loads the prepared atlases, indexes their groups by tag
 * and has the texts parsed again. From then on texts look up tags and register here, and the
 * renderer is updated on each late frame. The tag map is derived from the atlas list, so an atlas
 * added later is found by tag only after the map is rebuilt.
 */
#include "ui/rich_text/inline_manager.h"

#include <algorithm>
#include <filesystem>

#include "frame/load/load_tools.h"
#include "platform/core/log.h"
#include "platform/core/type_builder.h"
#include "ui/rich_text/emoji_render_group.h"
#include "ui/rich_text/emoji_tools.h"
#include "ui/rich_text/inline_text.h"
#include "ui/rich_text/unit_render.h"

namespace velkor {
namespace {

constexpr char kAtlasBundle[] = "ChatFace";

}  // namespace

void InlineManager::Describe(TypeBuilder<InlineManager>& type) {
  type.Base<Component>()
      .Field<&InlineManager::PreparedAtlas>("PreparedAtlas", Stored)
      .Field<&InlineManager::rectOffest>("rectOffest", Stored)
      .Property<&InlineManager::AnimationSpeed, &InlineManager::SetAnimationSpeed>(
          "AnimationSpeed", Stored | Scripted)
      .Property<&InlineManager::RenderType, &InlineManager::SetRenderType>("RenderType",
                                                                           Stored | Scripted)
      .Property<&InlineManager::HasInit>("HasInit", Scripted);
}

void InlineManager::SetAnimationSpeed(float speed) {
  animationSpeed = speed;
  if (render) render->Speed = speed;
}

void InlineManager::SetRenderType(EmojiRenderType type) {
  // The exchange stores the new type and compares the old one in a single step. Before
  // initialization only the type is kept, and `Initialize` builds the renderer from it.
  if (std::exchange(renderType, type) != type && hasInit) InitRender();
}

void InlineManager::Initialize() {
  // Has to be set before `ForceRebuild`, since a text that finds it false waits for the manager in
  // a routine instead of parsing at once.
  hasInit = true;
  InitRender();
  PreLoad();
  // Comes after `PreLoad`, so that the map covers the atlases loaded there, and before the texts
  // look up their tags.
  RebuildTagList();
  ForceRebuild();
}

void InlineManager::InitRender() {
  // A renderer of the right type is kept, so initializing again does not lose its texts.
  if (render && render->renderType() == renderType) return;
  std::unique_ptr<IEmojiRender> next;
  if (renderType == EmojiRenderType::RenderUnit) {
    next = std::make_unique<UnitRender>(*this);
  } else if (renderType == EmojiRenderType::RenderGroup) {
    next = std::make_unique<EmojiRenderGroup>(*this);
  } else {
    Log::Error("not support yet");
    return SetEnabled(false);
  }
  next->Speed = animationSpeed;
  // The texts and atlases are handed over before `Dispose`, while the old renderer can still list
  // them. References that have gone empty are left behind.
  if (render) {
    for (const Ref<InlineText> text : render->GetAllRenders()) {
      if (text) next->TryRendering(*text);
    }
    for (const Ref<SpriteAsset> atlas : render->GetAllRenderAtlas()) {
      if (atlas) next->PrepareAtlas(*atlas);
    }
    render->Dispose();
  }
  render = std::move(next);
}

void InlineManager::PreLoad() {
  if (!render) return;
  for (const std::string& file : PreparedAtlas) {
    // Only the stem is looked up: "faces/smile.asset" becomes "smile". A failed load gives null,
    // which `PushRenderAtlas` ignores.
    PushRenderAtlas(FindAtlas(std::filesystem::path(file).stem().string()));
  }
}

void InlineManager::RebuildTagList() {
  spriteMap.clear();
  for (const Ref<SpriteAsset> atlas : sharedAtlases) {
    if (!atlas) continue;
    for (const SpriteInfoGroup& group : atlas->listSpriteGroup) {
      // The map points into the atlas's own vector, so changing `listSpriteGroup` calls for a
      // rebuild. For a tag that is already there the entry is still overwritten, and `second` is
      // false.
      const bool isNew = spriteMap.insert_or_assign(group.tag, FoundSprite{atlas, &group}).second;
      if (!isNew) Log::Error("already exist :{} ", group.tag);
    }
  }
}

void InlineManager::ForceRebuild() {
  for (const Ref<InlineText> text : GetComponentsInChildren<InlineText>()) {
    text->Reparse();
  }
}

void InlineManager::ClearAllSprites() {
  if (render) render->Clear();
}

Ref<SpriteAsset> InlineManager::InstantiateSpriteAsset(const std::string& filepath) {
  return LoadTools::Load<SpriteAsset>(kAtlasBundle, filepath + ".asset");
}

Ref<SpriteAsset> InlineManager::FindAtlas(const std::string& atlasname) {
  for (const Ref<SpriteAsset> atlas : sharedAtlases) {
    if (atlas && atlas->AssetName == atlasname) return atlas;
  }
  const Ref<SpriteAsset> loaded = InstantiateSpriteAsset(atlasname);
  // A failed load is not remembered, so the next call for that name tries again.
  if (loaded) sharedAtlases.push_back(loaded);
  return loaded;
}

Ref<SpriteAsset> InlineManager::FindAtlas(int atlasID) const {
  return FirstAtlasWithId(sharedAtlases, atlasID);
}

InlineManager::FoundSprite InlineManager::FindSpriteGroup(const std::string& tagName) const {
  const auto found = spriteMap.find(tagName);
  // An entry can outlast its atlas until the next rebuild. Its group pointer is handed out only
  // while the atlas reference holds.
  return found != spriteMap.end() && found->second.atlas ? found->second : FoundSprite();
}

bool InlineManager::isRendering(Ref<SpriteAsset> asset) const {
  return asset && render && render->isRendingAtlas(*asset);
}

void InlineManager::PushRenderAtlas(Ref<SpriteAsset> asset) {
  if (!asset || !render || isRendering(asset)) return;
  render->PrepareAtlas(*asset);
  // `FindAtlas` may have listed the atlas already, and a second entry would make each of its tags
  // count as a duplicate.
  if (std::ranges::count(sharedAtlases, asset) == 0) sharedAtlases.push_back(asset);
}

Ref<IEmojiRender> InlineManager::Register(InlineText& key) {
  return render && render->TryRendering(key) ? render.get() : nullptr;
}

void InlineManager::UnRegister(InlineText& key) {
  if (render) render->DisRendering(key);
}

void InlineManager::OnWake() {
  EmojiTools::AddMemory(sizeof(*this));
  Initialize();
}

void InlineManager::OnLateFrame() {
  if (render) render->LateUpdate();
}

void InlineManager::OnDestroy() {
  if (render) render->Dispose();
  // With `render` empty, a text that unregisters after this does nothing.
  render.reset();
  EmojiTools::RemoveMemory(sizeof(*this));
}

}  // namespace velkor
