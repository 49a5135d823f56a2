/*
 * Deals colours to six fixed beads, describes their order in a riddle and checks the string that
 * the player builds. A bead's `id` is its right place and stays the same, while `index`, its
 * colour, changes with each deal. `gameBead` and `downBead` together hold every bead once, and
 * `up` tells which list has it. A tap changes the lists first, then `Arrange` lays out both from
 * them.
 */
#include "minigames/bead/bead_game.h"

#include <algorithm>

#include "minigames/shared/game_panel.h"
#include "minigames/shared/lots.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"

namespace velkor {
namespace {

constexpr float kTrayPitch = 84;
constexpr float kStringPitch = 85;
constexpr float kStringBottom = -250;

struct BeadColor {
  const char* colorName;
  Color color;
};

constexpr BeadColor kColors[BeadGame::kBeads] = {
    {"红色", {1, 0, 0, 1}}, {"黄色", {1, 0.92156863f, 0.015686275f, 1}},
    {"绿色", {0, 1, 0, 1}}, {"蓝色", {0, 0, 1, 1}},
    {"黑色", kBlack},       {"白色", kWhite},
};

/// One fact in two wordings.
struct Clue {
  const char* problemInfo1;
  const char* problemInfo2;
};

// In terms of `id`, where 0 is the bottom: 2 is above 1, 4 is below 5, 3 is third from the top, 1
// is above 0, and one bead lies between 4 and 2. Both wordings must use the same placeholders.
constexpr Clue kClues[] = {
    {"{0}在{1}上面，", "{1}在{0}下面，"},
    {"{2}在{3}下面，", "{3}在{2}上面，"},
    {"{4}好像是第三颗，", "{4}好像是第三颗，"},
    {"{1}在{5}上面，", "{5}在{1}下面，"},
    {"{2}跟{0}之间忘记是隔了一颗还是两颗，", "{0}跟{2}之间忘记是隔了一颗还是两颗，"},
};

/// The `id` of the bead that each of the clues' placeholders stands for.
constexpr int kBeadOfPlaceholder[] = {2, 1, 4, 5, 3, 0};
constexpr int kPercentSecondWording = 51;
constexpr char kRiddleOpening[] = "我只记得\"";
constexpr char kRiddleClosing[] = "\"要是帮我将珠子按照正确顺序串起来，请你吃麻辣烫";

void Place(const Bead& bead, Transform& parent, Vector2 position) {
  RectTransform& rect = bead.Owner().GetRectTransform();
  rect.SetParent(parent, false);
  rect.SetAnchoredPosition(position);
}

}  // namespace

void Bead::Describe(TypeBuilder<Bead>& type) {
  type.Base<Component>();
}

void Bead::SetColor(Color color) {
  bg->SetColor(color);
}

void BeadGame::Describe(TypeBuilder<BeadGame>& type) {
  type.Base<Component>()
      .Field<&BeadGame::beadPrefab>("beadPrefab", Stored)
      .Field<&BeadGame::trans1>("trans1", Stored)
      .Field<&BeadGame::trans2>("trans2", Stored)
      .Field<&BeadGame::info>("info", Stored)
      .Field<&BeadGame::objGameOver>("objGameOver", Stored)
      .Method<&BeadGame::Restart>("Restart", Named)
      .Method<&BeadGame::SelectTile>("SelectTile", Named);
}

void BeadGame::OnStart() {
  for (int id = 0; id < kBeads; ++id) {
    SceneObject& copy = GamePanel::AddCopy(*beadPrefab, *trans2);
    bead[id] = copy.AddComponent<Bead>();
    bead[id]->id = id;
    bead[id]->bg = GamePanel::Required<Image>(copy);
  }
  beadPrefab->SetActive(false);
  Restart();
}

void BeadGame::Restart() {
  objGameOver->SetActive(false);
  // Drawn without putting back, so no two beads share a colour and a colour's name stands for one
  // bead.
  std::vector<int> colors = Lots::Numbered(0, kBeads);
  for (const Ref<Bead> one : bead) {
    one->index = Lots::Take(colors);
    one->SetColor(kColors[one->index].color);
    one->up = false;
  }

  // Serves as the bag to draw from here, and ends up empty, as the string has to be at the start.
  gameBead.assign(bead.begin(), bead.end());
  downBead.clear();
  while (!gameBead.empty()) {
    downBead.push_back(Lots::Take(gameBead));
  }
  Arrange();
  info->SetText(MakeRiddle());
}

std::string BeadGame::MakeRiddle() const {
  std::string riddle = kRiddleOpening;
  std::vector<Clue> untold(std::begin(kClues), std::end(kClues));
  while (!untold.empty()) {
    const Clue clue = Lots::Take(untold);
    riddle += Random::Range(0, 100) < kPercentSecondWording ? clue.problemInfo2 : clue.problemInfo1;
  }
  riddle += kRiddleClosing;

  std::vector<std::string> names;
  // Filled in only after the clues are shuffled, as the numbers refer to this order: if bead 2 has
  // colour 3, "{0}" becomes "蓝色".
  for (const int id : kBeadOfPlaceholder) {
    names.emplace_back(kColors[bead[id]->index].colorName);
  }
  return FillPlaceholders(riddle, names);
}

void BeadGame::SelectTile(SceneObject& selectBead) {
  const Ref<Bead> tapped = GamePanel::Required<Bead>(selectBead);
  // Must come before `up` is flipped, because the flag names the list that still holds the bead.
  std::erase(tapped->up ? gameBead : downBead, tapped);
  tapped->up = !tapped->up;
  (tapped->up ? gameBead : downBead).push_back(tapped);
  Arrange();
  // `bead` is in order of `id`, and a shorter string differs in length, so this holds only for all
  // six in the right order.
  if (std::ranges::equal(gameBead, bead)) objGameOver->SetActive(true);
}

void BeadGame::Arrange() const {
  // Centres the row: six beads have their middle at 2.5 and lie from -210 to 210.
  const float trayMiddle = (std::ssize(downBead) - 1) / 2.0f;
  for (int place = 0; place < std::ssize(downBead); ++place) {
    Place(*downBead[place], *trans1, {kTrayPitch * (place - trayMiddle), 0});
  }
  for (int place = 0; place < std::ssize(gameBead); ++place) {
    // Place 0 is at -250 and place 5 at 175.
    Place(*gameBead[place], *trans2, {0, kStringBottom + kStringPitch * place});
  }
}

}  // namespace velkor
