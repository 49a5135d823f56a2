/*
 * Runs the field of the squirrel shooter: it lays out the runways, sends squirrels onto them, and
 * keeps score and lives. Squirrels and shells circulate between a moving and an idle list; each
 * raises a flag when it is spent, and the next unpaused frame moves it to the idle list, from
 * which later ones are drawn. Shells report back through `instance`, and hits and misses are
 * booked on `curryShell`, which the cannon's code sets at each launch. A flight that ends without
 * a kill costs a life, and the last life sets `lose`.
 */
#include "minigames/squirrel/ui_squirrel.h"

#include <algorithm>

#include "minigames/shared/game_panel.h"
#include "minigames/shared/lots.h"
#include "minigames/squirrel/spare_list.h"
#include "platform/animation/skeleton/skeleton_graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/core/math.h"
#include "platform/core/type_builder.h"
#include "platform/tween/tween_player.h"

namespace velkor {
namespace {

constexpr int kMostAtStart = 1000;
constexpr float kFarShrinkage = 0.5f;
constexpr int kMostKillsShown = 9;

double PointsAt(const std::vector<int>& table, int index) {
  // An empty table is worth nothing. Otherwise the index is capped: in a table of three, index 5
  // reads entry 2.
  return table.empty() ? 0 : table[std::min<size_t>(index, table.size() - 1)];
}

void HideAt(const std::vector<Ref<Image>>& images, int index) {
  // An index outside the list is ignored, so the lists of images may differ in length and `life`
  // may fall below zero.
  if (index >= 0 && index < std::ssize(images)) images[index]->Owner().SetActive(false);
}

}  // namespace

void UISquirrel::Describe(TypeBuilder<UISquirrel>& type) {
  type.Base<Component>()
      .Field<&UISquirrel::instance>("instance", Scripted | ReadOnly)
      .Field<&UISquirrel::pauseGame>("pauseGame", Scripted)
      .Field<&UISquirrel::lose>("lose", Scripted)
      .Field<&UISquirrel::life>("life", Stored | Scripted)
      .Field<&UISquirrel::score>("score", Scripted)
      .Field<&UISquirrel::bottomNode>("bottomNode", Stored)
      .Field<&UISquirrel::objRunway>("objRunway", Stored)
      .Field<&UISquirrel::squirrelPosY>("squirrelPosY", Stored)
      .Field<&UISquirrel::min_y>("min_y", Stored)
      .Field<&UISquirrel::max_y>("max_y", Stored)
      .Field<&UISquirrel::objSquirrel>("objSquirrel", Stored)
      .Field<&UISquirrel::squirrelSpeed>("squirrelSpeed", Stored)
      .Field<&UISquirrel::min_x>("min_x", Stored)
      .Field<&UISquirrel::max_x>("max_x", Stored)
      .Field<&UISquirrel::squirreSpan>("squirreSpan", Stored)
      .Field<&UISquirrel::startMinNum>("startMinNum", Stored)
      .Field<&UISquirrel::startMaxNum>("startMaxNum", Stored)
      .Field<&UISquirrel::skeBattery>("skeBattery", Stored)
      .Field<&UISquirrel::skeCannon>("skeCannon", Stored)
      .Field<&UISquirrel::cannonMoveSpeed>("cannonMoveSpeed", Stored)
      .Field<&UISquirrel::minSkeBattery_x>("minSkeBattery_x", Stored)
      .Field<&UISquirrel::maxSkeBattery_x>("maxSkeBattery_x", Stored)
      .Field<&UISquirrel::angle>("angle", Stored)
      .Field<&UISquirrel::width>("width", Stored)
      .Field<&UISquirrel::cannonOffest>("cannonOffest", Stored)
      .Field<&UISquirrel::fireSpan>("fireSpan", Stored)
      .Field<&UISquirrel::fireBar>("fireBar", Stored)
      .Field<&UISquirrel::fireBarNode>("fireBarNode", Stored)
      .Field<&UISquirrel::actoHideFireBar>("actoHideFireBar", Stored)
      .Field<&UISquirrel::fireEffectTween>("fireEffectTween", Stored)
      .Field<&UISquirrel::skeShell>("skeShell", Stored)
      .Field<&UISquirrel::shellSpeed>("shellSpeed", Stored)
      .Field<&UISquirrel::shellDisappear_y>("shellDisappear_y", Stored)
      .Field<&UISquirrel::runWayScore>("runWayScore", Stored)
      .Field<&UISquirrel::speedScore>("speedScore", Stored)
      .Field<&UISquirrel::doubleHitScore>("doubleHitScore", Stored)
      .Field<&UISquirrel::texScore>("texScore", Stored)
      .Field<&UISquirrel::skeDoubleHit>("skeDoubleHit", Stored)
      .Field<&UISquirrel::starBg>("starBg", Stored)
      .Field<&UISquirrel::star>("star", Stored)
      .Field<&UISquirrel::field>("field", Stored)
      .Field<&UISquirrel::tempPos>("tempPos", Stored)
      .Method<&UISquirrel::Fire>("Fire", Scripted);
}

void UISquirrel::OnStart() {
  // Each squirrel draws a runway and a speed from these lists, and drawing from an empty one
  // throws; checking here reports it at the start.
  if (squirrelPosY.empty() || squirrelSpeed.empty()) {
    throw Error("UISquirrel: squirrelPosY and squirrelSpeed must not be empty");
  }
  if (std::max(startMinNum, startMaxNum) > kMostAtStart) {
    throw Error("UISquirrel: at most {} squirrels can start", kMostAtStart);
  }
  instance = this;
  cannonMoveDir = Random::Range(0, 2) == 0 ? -1 : 1;
  // The runways must exist before the first squirrel, which draws one of them and becomes its
  // child.
  BuildRunways();
  // The bound is drawn anew for each squirrel, which makes small numbers likelier.
  for (int count = 0; count < Random::Range(startMinNum, startMaxNum + 1); ++count) {
    RefreshSquirrel();
  }
  ShowLives();

  // The routine waits one span before its first squirrel, so the field opens with just those made
  // above.
  StartRoutine(SpawnSquirrels());
  skeCannon->completed.Subscribe(*this, &UISquirrel::OnCannonAnimationCompleted);
  // From here on the templates serve only as sources. Hiding them does not hide later copies,
  // which AddCopy switches on.
  objSquirrel->SetActive(false);
  skeShell->Owner().SetActive(false);
  // This also sets the cannon sliding, since its speed is zero until the first charge begins.
  BeginCharging();
}

void UISquirrel::OnFrame() {
  // Spent squirrels and shells stay in the moving lists during a pause and are collected in the
  // first frame after it.
  if (pauseGame) return;
  MoveCannon();
  CollectSpent();
  Charge();
}

void UISquirrel::BuildRunways() {
  // From the back, so that nearer ones are drawn over those behind.
  runways.resize(squirrelPosY.size());
  for (size_t index = runways.size(); index-- > 0;) {
    // A runway keeps the index of its height, so `runWay` can look up both lists and the score
    // table.
    runways[index] =
        GamePanel::AddCopy(*objRunway, *bottomNode, {0, squirrelPosY[index]}).GetRectTransform();
  }
}

void UISquirrel::ShowLives() {
  const int most = static_cast<int>(starBg.size());
  // There can be no more lives than images to show them. With 3 lives and 5 images, those at 3 and
  // 4 are hidden.
  life = std::min(life, most);
  for (int index = std::max(life, 0); index < most; ++index) {
    HideAt(starBg, index);
  }
}

Routine UISquirrel::SpawnSquirrels() {
  while (true) {
    co_await Seconds(squirreSpan);
    RefreshSquirrel();
  }
}

void UISquirrel::RefreshSquirrel() {
  Squirrel& squirrel = ReuseOrCopy(idleSquirrelList, *objSquirrel, *bottomNode);
  squirrel.moveDir = Squirrel::RandomDirection();
  squirrel.runWay = Lots::DrawIndex(runways);
  squirrel.speedType = Lots::DrawIndex(squirrelSpeed);
  squirrel.moveSpeed = squirrelSpeed[squirrel.speedType];

  RectTransform& rect = squirrel.Owner().GetRectTransform();
  // A reused squirrel may still hang under another runway. It moves over first, because the
  // position and scale set next are relative to the parent.
  rect.SetParent(runways[squirrel.runWay], false);
  rect.SetAnchoredPosition({squirrel.moveDir == Squirrel::Direction::Right ? min_x : max_x, 0});
  const float depth = squirrelPosY[squirrel.runWay] - min_y;
  // Size falls linearly with height: with `min_y` 0 and `max_y` 400, a runway at 200 gives 1 - 0.5
  // * 200 / 400 = 0.75. Equal bounds would divide by zero, so they mean full size.
  rect.SetLocalScale(max_y == min_y ? kOne : kOne * (1 - kFarShrinkage * depth / (max_y - min_y)));

  squirrel.StartMove();
  moveSquirrelList.push_back(squirrel);
  // The number is how many are in play at this moment, so a name can occur twice and is no key.
  squirrel.Owner().name = "squirrel" + std::to_string(moveSquirrelList.size());
}

void UISquirrel::CollectSpent() {
  // The test is `use` and not `die`, so that a killed squirrel is not reused before its death
  // animation is over.
  MoveToIdle(moveSquirrelList, idleSquirrelList, [](const Squirrel& one) { return !one.use; });
  MoveToIdle(moveShellList, idleShellList, [](const Shell& one) { return one.disappear; });
  for (const Ref<Shell> shell : moveShellList) {
    SetDepth(*shell);
  }
}

void UISquirrel::SetDepth(const Shell& shell) const {
  Transform& flying = shell.GetTransform();
  const auto passed = std::ranges::find_if(runways, [&](Ref<RectTransform> runway) {
    return runway->Position().y < flying.Position().y;
  });
  // A shell that is not yet above any runway keeps its place in the drawing order.
  if (passed == runways.end()) return;
  // Taking the index from just behind the runway would swap the two in every frame.
  const int index = (*passed)->SiblingIndex();
  // With the runway at 5, a shell at 4 is already just behind it and is left alone.
  if (flying.SiblingIndex() != index - 1) flying.SetSiblingIndex(index);
}

void UISquirrel::HitSquirrel(const Squirrel& squirrel) {
  // Without a current shell, a hit by an older one that is still flying earns nothing, though the
  // squirrel dies all the same.
  if (!curryShell) return;
  GamePanel::PlaySound("bgm_ui_squirrel_hit");
  // Counted before the lookup, so a first kill reads entry 1 of `doubleHitScore`.
  const int kills = ++curryShell->doubleHitCount;
  // With 10 for the runway, 5 for the speed and a `doubleHitScore` of {0, 0, 20}, a second kill
  // adds 35, and so does a third like it. PointsAt returns a double, so the sum cannot overflow an
  // int before ToInt converts it.
  score = ToInt(score + PointsAt(runWayScore, squirrel.runWay) +
                PointsAt(speedScore, squirrel.speedType) + PointsAt(doubleHitScore, kills));
  texScore->SetText(std::to_string(score));
  if (kills > 1) ShowMultiHit(kills);
}

void UISquirrel::ShowMultiHit(int kills) {
  skeDoubleHit->Owner().SetActive(true);
  if (kills == 2) {
    skeDoubleHit->SetAnimation(0, "two", false);
  } else if (kills == 3) {
    skeDoubleHit->SetAnimation(0, "three", false);
  } else if (kills <= kMostKillsShown) {
    // Four to nine kills share one animation, in which the attachment in slot "jin" is swapped for
    // the number. Beyond nine no new animation is started.
    skeDoubleHit->SetAttachment("jin", std::to_string(kills));
    skeDoubleHit->SetAnimation(0, "four", false);
  }
}

void UISquirrel::ShellDisappear() {
  // Emptied at once, so that one launch can cost at most one life, even if an older shell ends
  // later.
  const Ref<Shell> ended = std::exchange(curryShell, nullptr);
  if (!ended || ended->doubleHitCount > 0) return;
  life = ToInt(life - 1.0);
  // `life` is already reduced, which makes it the index of the image to hide: going from 5 to 4
  // hides entry 4, the fifth.
  HideAt(starBg, life);
  HideAt(star, life);
  // Nothing here clears `lose` again. Fire refuses from now on, while squirrels keep coming.
  if (life <= 0) lose = true;
}

}  // namespace velkor
