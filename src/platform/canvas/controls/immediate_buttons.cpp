/*
 * Keeps one button for each label that is asked for. Show creates the button if need be, notes its
 * turn and hands over a pending click. In the Layout phase the buttons asked for since the last
 * one are stacked in order of turn, and the others are destroyed. The label is the identity, so a
 * changed label makes a new button.
 */
#include "platform/canvas/controls/immediate_buttons.h"

#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/text/text.h"

namespace velkor {
namespace {

// Used for the distance from the screen's edge, the gap between buttons and the space on either
// side of a label.
constexpr float kMargin = 10;
constexpr float kHeight = 36;
constexpr int kFontSize = 18;
constexpr int kAboveTheGame = 30000;
constexpr Color kFace{0.2f, 0.24f, 0.3f, 0.9f};
constexpr Vector2 kUpperLeft{0, 1};

}  // namespace

bool ImmediateButtons::Show(const std::string& label) {
  auto& self = World::Get<ImmediateButtons>();
  Entry& entry = self.entries[label];
  if (!entry.object) entry.object = self.MakeButton(label);
  // A label asked for twice in a frame keeps its first place and shares one button.
  if (entry.turn == 0) entry.turn = ++self.asked;
  // The click is used up by the first call that sees it; a second call with the same label gets
  // false.
  return std::exchange(entry.wasClicked, false);
}

void ImmediateButtons::OnPhase(Phase phase) {
  if (phase != Phase::Layout) return;

  // One empty slot for each turn given out. A slot stays null if its button was destroyed after it
  // was asked for.
  std::vector<Entry*> shown(std::exchange(asked, 0));
  for (auto at = entries.begin(); at != entries.end();) {
    Entry& entry = at->second;
    if (entry.turn > 0 && entry.object) {
      // Turns count from 1 and slots from 0. Resetting the turn means the button must be asked for
      // again to survive the next frame.
      shown[std::exchange(entry.turn, 0) - 1] = &entry;
      ++at;
    } else {
      Destroy(entry.object);
      at = entries.erase(at);
    }
  }

  float top = kMargin;
  for (Entry* entry : shown) {
    if (!entry) continue;
    // Up is positive, hence the minus. The tops are at 10, then 10 + 36 + 10 = 56, then 102.
    entry->object->GetRectTransform().SetAnchoredPosition({kMargin, -top});
    top += kHeight + kMargin;
  }
}

Ref<SceneObject> ImmediateButtons::MakeButton(const std::string& label) {
  if (!canvas) {
    canvas = SceneObject::CreateRect("ImmediateButtons");
    canvas->AddComponent<Canvas>()->sortingOrder = kAboveTheGame;
  }

  const Ref<SceneObject> object = SceneObject::CreateRect(label, canvas->GetTransform());
  // The graphic must be on the button's own object, where Control looks for one to tint when no
  // target is set.
  object->AddComponent<Graphic>()->SetColor(kFace);
  object->AddComponent<Button>()->onClick.Subscribe(
      [this, label] { entries[label].wasClicked = true; });

  const Ref<Text> text =
      SceneObject::CreateRect("Label", object->GetTransform())->AddComponent<Text>();
  text->SetFontSize(kFontSize);
  text->SetAlignment(Alignment::MiddleCenter);
  text->SetText(label);

  // Measured only after the font size and the text are set. A label 80 wide gives a button of 100
  // by 36.
  const Vector2 size{text->preferredWidth() + 2 * kMargin, kHeight};
  text->Owner().GetRectTransform().SetSizeDelta(size);
  RectTransform& rect = object->GetRectTransform();
  rect.SetAnchorMin(kUpperLeft);
  rect.SetAnchorMax(kUpperLeft);
  rect.SetPivot(kUpperLeft);
  rect.SetSizeDelta(size);
  return object;
}

}  // namespace velkor
