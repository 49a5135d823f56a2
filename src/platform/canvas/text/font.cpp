/*
 * Measures characters with a typeface and hands out their glyphs from an atlas. The typeface's
 * measures are multiplied by the size. Without a typeface, advances and kerning are 0 and a line
 * is as high as the size, so a layout still works but its glyphs are empty. When the atlas starts
 * afresh, the visible texts in this font are told to rebuild, because the texture coordinates they
 * hold are stale.
 */
#include "platform/canvas/text/font.h"

#include "platform/assets/asset_source.h"
#include "platform/canvas/text/glyph_atlas.h"
#include "platform/canvas/text/text.h"
#include "platform/core/file.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// Hidden ones are left out: they rebuild when they are shown.
std::vector<Ref<Text>> TextsIn(const Font& font) {
  std::vector<Ref<Text>> texts = SceneObject::FindAll<Text>();
  std::erase_if(texts, [&](Ref<Text> text) { return text->GetFont().Get() != &font; });
  return texts;
}

}  // namespace

Ref<Font> Font::Default() {
  struct SystemFont {
    SystemFont() {
      font.name = "Default";
      // A failure is logged and leaves typeface null, which the other methods allow for.
      try {
        font.typeface = std::make_unique<Typeface>(ReadFile(kDefaultFontFile).value_or(""));
      } catch (const std::exception& error) {
        Log::Error("{}: {}", kDefaultFontFile, error.what());
      }
    }

    Font font;
  };
  return World::Get<SystemFont>().font;
}

Font::Font() : atlas(std::make_unique<GlyphAtlas>()) {}

Font::~Font() = default;

void Font::Load(const AssetSource& source) {
  typeface = std::make_unique<Typeface>(source.Bytes());
}

void Font::Retire() {
  for (const Ref<Text> text : TextsIn(*this)) {
    text->SetFont(nullptr);
  }
  Asset::Retire();
}

bool Font::HasCharacter(char32_t character) const {
  return typeface && typeface->Has(character);
}

float Font::Advance(char32_t character, float size, FontStyle style) const {
  return typeface ? typeface->Advance(character, style) * size : 0;
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
  return typeface ? typeface->Kerning(left, right) * size : 0;
}

float Font::Ascent(float size) const {
  return typeface ? typeface->Ascent() * size : size;
}

float Font::LineHeight(float size) const {
  return typeface ? typeface->LineHeight() * size : size;
}

Glyph Font::GetGlyph(char32_t character, float size, FontStyle style) {
  if (!typeface) return {};
  // A restart inside Get shows only in the version. The glyph returned is already placed in the
  // new texture; those handed out before it are the ones that are spoiled.
  const int version = atlas->version;
  const Glyph glyph = atlas->Get(*typeface, character, size, style);
  if (atlas->version != version) TellTexts();
  return glyph;
}

Ref<Texture> Font::GetTexture() {
  return atlas->texture;
}

int Font::TextureVersion() const {
  return atlas->version;
}

void Font::TellTexts() {
  for (const Ref<Text> text : TextsIn(*this)) {
    text->SetVerticesDirty();
    text->materialChanged();
  }
}

}  // namespace velkor
