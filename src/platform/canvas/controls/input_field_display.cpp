/*
 * Draws an input field's text and caret, and turns a click into a caret position. Show runs on a
 * click and whenever OnLateFrame finds that the label's width has changed. ShowWindow first picks
 * the stretch of text that fits, from firstShown on, and ShowCaret then places the caret inside
 * it, so their order matters. Both measure through Cursors, which lays characters out with the
 * label's own settings.
 */
#include <algorithm>

#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/screen_points.h"
#include "platform/canvas/text/text.h"
#include "platform/core/text.h"
#include "platform/scene/time.h"

namespace velkor {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 1;
constexpr char32_t kPasswordMark = U'*';

TextGenerator LayOut(const Text& label, const std::u32string& characters) {
  TextGenerator generator;
  generator.Generate(EncodeUtf8(characters), label.GenerationSettings(label.GetRect().Size()));
  return generator;
}

}  // namespace

void InputField::OnPointerClick(const PointerEventData& data) {
  // Measured first: taking the focus may scroll the text.
  size_t clicked = text.size();
  // The nearest cursor counts from the start of the visible stretch, so firstShown is added to get
  // an index into the whole text.
  if (textComponent) {
    const RectTransform& rect = textComponent->Owner().GetRectTransform();
    const float x =
        ScreenPoints::ToLocal(rect, data.position, data.pressCamera).value_or(Vector2()).x;
    const std::vector<float> cursors = Cursors(shown);
    const auto nearest =
        std::ranges::min_element(cursors, {}, [x](float at) { return std::abs(at - x); });
    clicked = firstShown + (nearest - cursors.begin());
  }

  Focus();
  caretIndex = std::min(clicked, text.size());
  Show();
}

void InputField::OnLateFrame() {
  Control::OnLateFrame();
  // ShowWindow stores the width it used, so this fires once for each change.
  if (textComponent && textComponent->GetRect().width != widthSeen) Show();
  if (caret) {
    const bool isLit = Repeat(Time::Unscaled() - blinkStart, kBlinkSeconds) < kBlinkSeconds / 2;
    caret->tint.a = isLit ? 1 : 0;
  }
}

void InputField::Show() {
  if (placeholder) placeholder->SetEnabled(text.empty());
  if (!textComponent) return;
  ShowWindow();
  ShowCaret();
}

void InputField::ShowWindow() {
  // Cursor positions are compared along x alone, so the text has to stay on one line.
  textComponent->SetWrap(false);
  textComponent->SetRichText(false);
  widthSeen = textComponent->GetRect().width;

  // One mark stands for each character, so indexes into the text and into the marks agree.
  const std::u32string all = isPassword ? std::u32string(text.size(), kPasswordMark) : text;
  const std::vector<float> cursors = Cursors(all);
  const auto fits = [&](size_t from, size_t to) {
    return cursors[to] - cursors[from] <= widthSeen;
  };

  // It scrolls no more than it takes to keep the caret in view and to leave no room unused.
  const size_t needed = isFocused ? caretIndex : 0;
  // A caret left of the window pulls its start back. This also keeps firstShown within a text that
  // has become shorter.
  firstShown = std::min(firstShown, needed);
  // With characters 10 wide, a width of 35 and the caret at 6, a start of 0 moves to 3, where 30
  // fits.
  while (firstShown < needed && !fits(firstShown, needed))
    ++firstShown;
  // After a deletion this draws earlier characters back in: with four such characters and a start
  // of 3, it stops at 1.
  while (firstShown > 0 && fits(firstShown - 1, all.size()))
    --firstShown;
  // Growing from the caret keeps caretIndex - firstShown a valid index in ShowCaret.
  size_t end = needed;
  while (end < all.size() && fits(firstShown, end + 1))
    ++end;

  shown = all.substr(firstShown, end - firstShown);
  textComponent->SetText(EncodeUtf8(shown));
}

void InputField::ShowCaret() {
  if (!isFocused) {
    if (caret) Destroy(&std::exchange(caret, nullptr)->Owner());
    return;
  }
  if (!caret) {
    caret =
        SceneObject::CreateRect("Caret", textComponent->GetTransform())->AddComponent<Graphic>();
    // Otherwise the caret could be hit by pointers in place of what lies beneath it.
    caret->raycastTarget = false;
  }
  caret->SetColor(textComponent->GetColor());
  // Restarting the cycle keeps the caret lit for half a second after each Show.
  blinkStart = Time::Unscaled();

  const TextGenerator layout = LayOut(*textComponent, shown);
  if (layout.Lines().empty()) return;
  const float top = layout.Lines().front().top / textComponent->PixelsPerUnit();
  const float height = layout.Lines().front().height / textComponent->PixelsPerUnit();
  RectTransform& rect = caret->Owner().GetRectTransform();
  rect.SetSizeDelta({kCaretWidth, height});
  rect.SetLocalPosition({Cursors(shown)[caretIndex - firstShown], top - height / 2, 0});
}

std::vector<float> InputField::Cursors(const std::u32string& characters) const {
  const TextGenerator layout = LayOut(*textComponent, characters);
  std::vector<float> cursors;
  for (const TextCharacter& character : layout.Characters()) {
    cursors.push_back(character.cursor.x / textComponent->PixelsPerUnit());
  }
  // One entry more than the characters gives the end of the text a cursor too. Missing ones become
  // 0.
  cursors.resize(characters.size() + 1);  // There are none without a font.
  return cursors;
}

}  // namespace velkor
