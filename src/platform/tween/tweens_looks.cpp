/*
 * Makes the tweens that change how things look: alpha, colour, fill and typed text. Most hand a
 * getter and a setter to `Property`; typing counts characters with `Value` instead.
 */
#include <algorithm>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/markup.h"
#include "platform/canvas/text/text.h"
#include "platform/core/text.h"
#include "platform/render/material.h"
#include "platform/tween/tweens.h"

namespace velkor {
namespace {

/// All of the markup, and the first `count` of the other characters.
std::string Typed(const std::vector<StyledCharacter>& characters, int count) {
  std::u32string typed;
  for (const StyledCharacter& character : characters) {
    // Markup is tested first and so uses up no count. The loop runs on after the count is spent,
    // because closing markup may still follow.
    if (character.isMarkup || count-- > 0) typed += character.code;
  }
  return EncodeUtf8(typed);
}

}  // namespace

Tween Tweens::Fade(CanvasGroup& target, float to, float seconds) {
  return Property(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

Tween Tweens::Fade(Graphic& target, float to, float seconds) {
  return Property(target, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween Tweens::Fade(Material& target, const std::string& colorName, float to, float seconds) {
  const auto get = [colorName](Material& material) { return material.GetColor(colorName).a; };
  // Reads the colour afresh at each write, so changes that others make to its red, green and blue
  // are kept.
  const auto set = [colorName](Material& material, float alpha) {
    material.SetColor(colorName, material.GetColor(colorName).WithAlpha(alpha));
  };
  return Property(target, get, set, to, seconds);
}

Tween Tweens::Tint(Graphic& target, Color to, float seconds) {
  return Property(target, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Tweens::Fill(Image& target, float to, float seconds) {
  return Property(target, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

Tween Tweens::Type(Text& target, const std::string& text, float seconds) {
  TextSettings settings;
  // Parsing follows the target's own setting, as it is at the time of this call.
  settings.richText = target.IsRichText();
  const std::vector<StyledCharacter> characters = ParseMarkup(text, settings);
  const auto count = std::ranges::count(characters, false, &StyledCharacter::isMarkup);
  // The ends are ints, so `Blend` rounds to whole characters: 0.26 of the way through 10 shows 3.
  return Value(target, 0, static_cast<int>(count), seconds,
               [&target, characters](int shown) { target.SetText(Typed(characters, shown)); });
}

}  // namespace velkor
