/*
 * Keeps the player's task arrows turned toward their goals. A setter fills one slot, and for an
 * object it looks up the target through the map at once, so the map must be awake by then.
 * UpdateIndicateTask later reads the slots, turns or hides the arrows, and now and then looks for
 * the nearest target again for tasks that name no particular one.
 */
#include "platform/core/error.h"
#include "platform/scene/time.h"
#include "sea/entities/flotage/flotage.h"
#include "sea/entities/ships/monster.h"
#include "sea/entities/ships/off_line_player.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/map/battle_map.h"

namespace velkor {
namespace {

using Task = PlayerShip::TaskIndicateInfo;

constexpr float kArrivedWithin = 0.5f;
constexpr int kFramesPerPick = 60;

Ref<CollisionModel> FindObject(const Task& task) {
  const BattleMap& map = *BattleMap::instance;
  const bool isAny = task.soleId.empty();
  switch (task.type) {
    case Task::Kind::Monster:
      return isAny ? map.GetNearestMonster(task.id) : map.DesigneeMonster(task.soleId);
    case Task::Kind::Flotage:
      return isAny ? map.GetNearestFloat(task.id) : map.DesigneeFloat(task.soleId);
    case Task::Kind::OffLinePlayer:
      return isAny ? map.GetNearestOffLinePlayer(task.id) : map.DesigneeOffLinePlayer(task.soleId);
    case Task::Kind::Point:
      break;
  }
  return nullptr;
}

void PickTarget(Task& task) {
  const Ref<CollisionModel> found = FindObject(task);
  task.target = found ? &found->GetTransform() : nullptr;
}

// A missing or inactive target has no place, which hides the arrow. The task stays in its slot, so
// the arrow comes back when the target is active again.
std::optional<Vector2> PlaceOf(const Task& task) {
  if (task.type == Task::Kind::Point) return task.pos.XY();
  if (task.target && task.target->Owner().IsActive()) return task.target->Position().XY();
  return std::nullopt;
}

}  // namespace

void PlayerShip::SetTaskIndicateToMonster(int taskType, const std::string& id,
                                          const std::string& soleId) {
  SetTaskTarget(taskType, {Task::Kind::Monster, id, soleId});
}

void PlayerShip::SetTaskIndicateToOffLinePlayer(int taskType, const std::string& id,
                                                const std::string& soleId) {
  SetTaskTarget(taskType, {Task::Kind::OffLinePlayer, id, soleId});
}

void PlayerShip::SetTaskIndicateToFloat(int taskType, const std::string& id,
                                        const std::string& soleId) {
  SetTaskTarget(taskType, {Task::Kind::Flotage, id, soleId});
}

void PlayerShip::SetTaskIndicateToPos(int taskType, Vector2 pos) {
  TaskSlot(taskType) = Task{.type = Task::Kind::Point, .pos = Vector3(pos)};
}

void PlayerShip::HideTaskIndicate(int taskType) {
  TaskSlot(taskType).reset();
}

std::optional<Task>& PlayerShip::TaskSlot(int taskType) {
  if (taskType < 0 || taskType >= kTaskSlots) {
    throw Error("task type {} is not 0 to {}", taskType, kTaskSlots - 1);
  }
  return taskIndicateInfo[taskType];
}

void PlayerShip::SetTaskTarget(int taskType, Task task) {
  PickTarget(task);
  TaskSlot(taskType) = task.target ? std::optional(task) : std::nullopt;
}

void PlayerShip::UpdateIndicateTask() {
  // The slots share one frame count and so pick in the same frame, at 60, 120 and so on. A new
  // target shows one update later, because the arrow is turned before the pick.
  const bool isTimeToPick = Time::FrameCount() % kFramesPerPick == 0;
  for (int slot = 0; slot < kTaskSlots; ++slot) {
    std::optional<Task>& task = taskIndicateInfo[slot];
    if (objIndicate[slot]) PointArrow(*objIndicate[slot], task);
    // A point has no soleId either and passes through here. Its target becomes null, which does no
    // harm, since PlaceOf reads pos for a point.
    if (isTimeToPick && task && task->soleId.empty()) PickTarget(*task);
  }
}

void PlayerShip::PointArrow(SceneObject& arrow, const std::optional<Task>& task) const {
  const std::optional<Vector2> place = task ? PlaceOf(*task) : std::nullopt;
  // Without a place the way is zero, so an empty slot hides its arrow by the same test as an
  // arrival. A goal 0.3 away hides it and one 0.6 away shows it, and a zero vector is not
  // normalized.
  const Vector2 way = place ? *place - WorldPosition().XY() : Vector2();
  const bool isShown = way.Length() > kArrivedWithin;
  arrow.SetActive(isShown);
  if (isShown) arrow.GetTransform().SetRight(Vector3(way.Normalized()));
}

}  // namespace velkor
