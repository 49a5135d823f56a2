/*
 * Drives the look of one board cell, with Init first, as it finds the image and children that
 * picking, blinking and removal then change.
 */
#include "minigames/link/tile.h"

#include "frame/load/load_tools.h"
#include "minigames/shared/game_panel.h"
#include "platform/canvas/image.h"
#include "platform/core/type_builder.h"
#include "platform/render/sprite.h"
#include "platform/scene/time.h"

namespace velkor {
namespace {

constexpr char kIconAtlas[] = "AtlasCaptainSkillIcon";
constexpr Color kPickedColor{1, 1, 0, 1};
constexpr float kBlinkRate = 3;  // Radians a second.
constexpr float kEffectSeconds = 0.2f;

}  // namespace

void Tile::Describe(TypeBuilder<Tile>& type) {
  type.Base<Component>();
}

void Tile::Init(int newId, const std::string& newIcon) {
  // A Vanish still waiting would otherwise hide the new tile when it resumes.
  StopAllRoutines();
  idTex = newId;
  icon = newIcon;
  prompt = false;
  bg = GamePanel::Required<Image>(Owner());
  bg->SetSprite(LoadTools::LoadAtlasSprite(kIconAtlas, icon));
  mask = GamePanel::Child(*this, "mask");
  effect = GamePanel::Child(*this, "effect");
  effect->SetActive(false);
}

void Tile::SetTileTexture(Look stage) {
  const bool isPicked = stage == Look::Picked;
  bg->SetColor(isPicked ? kPickedColor : kWhite);
  GamePanel::ShowByScale(*mask, isPicked);
}

void Tile::SetPrompt(bool isBlinking) {
  prompt = isBlinking;
  if (!prompt) bg->SetAlpha(1);
}

void Tile::Del() {
  StartRoutine(Vanish());
  // Paths may cross the cell from now on, while Vanish still shows the effect for 0.2 seconds.
  active = false;
}

void Tile::OnFrame() {
  // The sine's absolute value keeps alpha between 0.5 and 1 and repeats about every 1.05 seconds,
  // pi / 3.
  if (prompt) bg->SetAlpha(0.5f + std::abs(std::sin(kBlinkRate * Time::Now())) / 2);
}

Routine Tile::Vanish() {
  effect->SetActive(true);
  co_await Seconds(kEffectSeconds);
  GamePanel::ShowByScale(Owner(), false);
  effect->SetActive(false);
}

}  // namespace velkor
