/*
 * Helpers that panels use to check a board's size, clone templates, find children and format
 * values. Bad setup, such as a missing child, ends in a thrown Error that names the type or place.
 * Nothing is kept between calls.
 */
#include "minigames/shared/game_panel.h"

#include <algorithm>

#include "frame/boot/app_boot.h"
#include "frame/utils/sound_moudule.h"
#include "platform/canvas/text/text.h"
#include "platform/core/text.h"

namespace velkor::GamePanel {
namespace {

constexpr int kMaxBoardSide = 64;
constexpr int kClockDecimals = 3;

}  // namespace

void RequireBoardSize(const Component& game, int columns, int rows, int least) {
  // The smaller count is held against the lower limit and the larger against the upper: with
  // `least` 2, 3 by 64 passes and 3 by 65 throws.
  if (std::min(columns, rows) >= least && std::max(columns, rows) <= kMaxBoardSide) return;
  throw Error("{}: x and y must be {} to {}, not {} and {}", game.Type().name, least, kMaxBoardSide,
              columns, rows);
}

SceneObject& AddCopy(const SceneObject& source, Transform& parent) {
  SceneObject& copy = *Instantiate(source, parent);
  // A template may itself be hidden, as those of UISquirrel are once it has started, so the copy
  // is switched on explicitly.
  copy.SetActive(true);
  return copy;
}

SceneObject& AddCopy(const SceneObject& source, Transform& parent, Vector2 position) {
  SceneObject& copy = AddCopy(source, parent);
  copy.GetRectTransform().SetAnchoredPosition(position);
  return copy;
}

std::string CellName(int column, int row) {
  return std::to_string(column) + "+" + std::to_string(row);
}

void ShowByScale(const SceneObject& object, bool isShown) {
  object.GetTransform().SetLocalScale(isShown ? kOne : Vector3());
}

void ShowSeconds(Text& label, float seconds) {
  label.SetText(FormatFixed(seconds, kClockDecimals));
}

void PlaySound(const std::string& name) {
  AppBoot::instance->sound->PlaySound(name);
}

SceneObject& Child(const Component& parent, std::string_view name) {
  const Ref<Transform> child = parent.GetTransform().Find(name);
  if (!child) throw Error("{} has no child \"{}\"", parent.Owner().Path(), name);
  return child->Owner();
}

}  // namespace velkor::GamePanel
