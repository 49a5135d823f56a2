/*
 * Plays a sliding-number game on a 4 by 4 board. A drag works out the whole move at once in the
 * cells' num, targetNum and merge, while tweens carry the pictures across. Merge waits for the
 * slides, then Settle puts every cell back in its own place with its new number. Settle also
 * rebuilds emptyNum, which RandomNum then draws from, so it has to run first.
 */
#include "minigames/number/number_game.h"

#include "minigames/shared/game_panel.h"
#include "minigames/shared/lots.h"
#include "platform/canvas/pointer/event_trigger.h"
#include "platform/core/log.h"
#include "platform/core/type_builder.h"
#include "platform/tween/tweens.h"

namespace velkor {
namespace {

constexpr int kCells = NumberGame::kSide * NumberGame::kSide;
constexpr float kSlideSeconds = 0.2f;

constexpr int kPercentTwos = 95;
constexpr int kPercentFours = 4;  // The rest are eights.

int RandomExponent() {
  const int roll = Random::Range(0, 100);
  // Rolls 0 to 94 give a 2, 95 to 98 a 4 and 99 an 8.
  if (roll < kPercentTwos) return 1;
  return roll < kPercentTwos + kPercentFours ? 2 : 3;
}

CellStep StepOf(Vector2 swipe) {
  // Equal components count as vertical: (10, 10) gives {0, 1}.
  if (std::abs(swipe.x) > std::abs(swipe.y)) return {swipe.x > 0 ? 1 : -1, 0};
  return {0, swipe.y > 0 ? 1 : -1};
}

}  // namespace

void NumberGame::Describe(TypeBuilder<NumberGame>& type) {
  type.Base<Component>()
      .Field<&NumberGame::tilePrefab>("tilePrefab", Stored)
      .Field<&NumberGame::dragArea>("dragArea", Stored)
      .Field<&NumberGame::game>("game", Stored)
      .Field<&NumberGame::width>("width", Stored)
      .Field<&NumberGame::startMin>("startMin", Stored)
      .Field<&NumberGame::startMax>("startMax", Stored);
}

void NumberGame::OnStart() {
  // startMax is itself excluded, so 17 still means at most 16 numbers.
  if (startMin > kCells || startMax > kCells + 1) {
    throw Error("NumberGame: startMin and startMax allow more numbers than the {} cells", kCells);
  }
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      const Ref<Number> cell = GamePanel::AddCopy(*tilePrefab, *game).AddComponent<Number>();
      cell->Owner().name = GamePanel::CellName(column, row);
      cell->Init(column, row);
      allNum.At(column, row) = cell;
    }
  }
  Settle();
  tilePrefab->SetActive(false);
  RandomNum(Random::Range(startMin, startMax));

  EventTrigger& trigger = *dragArea->GetOrAddComponent<EventTrigger>();
  trigger.On(PointerEventType::BeginDrag).Subscribe(*this, &NumberGame::OnBeginDrag);
}

Vector2 NumberGame::PlaceOf(const Number& cell) const {
  constexpr float kMiddle = (kSide - 1) / 2.0f;
  // With a width of 100, columns 0 to 3 lie at -150, -50, 50 and 150.
  return Vector2{cell.x - kMiddle, cell.y - kMiddle} * width;
}

void NumberGame::Settle() {
  emptyNum.clear();
  for (const Ref<Number> cell : allNum) {
    RectTransform& rect = cell->Owner().GetRectTransform();
    Tweens::Kill(rect);  // Its slide may have a frame to go, and would carry it off again.
    rect.SetAnchoredPosition(PlaceOf(*cell));
    cell->SetStage();
    if (cell->num == 0) emptyNum.push_back(cell);
  }
}

void NumberGame::RandomNum(int count) {
  Log::Info("{}", emptyNum.size());
  for (int placed = 0; placed < count; ++placed) {
    const int exponent = RandomExponent();
    const Ref<Number> cell = Lots::Take(emptyNum);
    cell->targetNum = exponent;
    cell->SetStage();
  }
}

void NumberGame::OnBeginDrag(const PointerEventData& data) {
  if (drag) return;
  Log::Info("({}, {})", data.delta.x, data.delta.y);

  const CellStep step = StepOf(data.delta);
  const bool isAscending = step.x + step.y > 0;
  for (int line = 0; line < kSide; ++line) {
    for (int fromEdge = 1; fromEdge < kSide; ++fromEdge) {
      // Cells nearest the goal side go first, so that followers find them already moved: a swipe
      // right visits columns 2, 1, 0. The edge cell cannot move and is skipped.
      const int along = isAscending ? kSide - 1 - fromEdge : fromEdge;
      Number& cell = step.x != 0 ? *allNum.At(along, line) : *allNum.At(line, along);
      if (Slide(cell, step)) drag = true;
    }
  }
  // A swipe that moves nothing starts no routine and so brings no new number.
  if (drag) StartRoutine(Merge());
}

bool NumberGame::Slide(Number& cell, CellStep step) {
  if (cell.targetNum == 0) return false;
  Number& goal = Destination(cell, step);
  if (&goal == &cell) return false;

  Tweens::AnchoredMove(cell.Owner().GetRectTransform(), PlaceOf(goal), kSlideSeconds);
  cell.targetNum = 0;
  // Must come before targetNum is overwritten, as the old value tells whether the goal was taken.
  goal.merge = goal.targetNum != 0;
  goal.num = cell.num;
  goal.targetNum = goal.merge ? cell.num + 1 : cell.num;
  return true;
}

Number& NumberGame::Destination(Number& cell, CellStep step) const {
  Number* goal = &cell;
  while (allNum.Contains(goal->x + step.x, goal->y + step.y)) {
    Number& next = *allNum.At(goal->x + step.x, goal->y + step.y);
    // Exponents 1 1 1 1 swiped right become 0 0 2 2: a goal that has merged still has num 1, so
    // only its merge flag keeps it from taking a third number.
    if (next.targetNum != 0) return next.num == cell.num && !next.merge ? next : *goal;
    goal = &next;
  }
  return *goal;
}

Routine NumberGame::Merge() {
  co_await Seconds(kSlideSeconds);
  Settle();
  drag = false;
  if (!emptyNum.empty()) RandomNum(1);
}

}  // namespace velkor
