/*
 * Implements the pooled revealers: one follows the object tagged "Player", the other lasts for a
 * set time. `InitInfo` ends with an update of zero milliseconds, so a revealer can be valid at
 * once instead of after its owner's first `Update`. The ids of character revealers are kept in the
 * world, entered by `InitInfo` and dropped by `OnRelease`.
 */
#include "sea/map/fog/fow_revealers.h"

#include <set>

#include "platform/scene/transform.h"

namespace velkor {
namespace {

constexpr float kCharacterSight = 10;

struct Characters {
  std::set<int> ids;
};

Ref<Transform> FindPlayer() {
  for (const Ref<Transform> transform : SceneObject::FindAll<Transform>()) {
    if (transform->Owner().tag == "Player") return transform;
  }
  return nullptr;
}

}  // namespace

void FOWRevealer::OnInit() {
  m_isValid = false;
  m_position = {};
  m_radius = 0;
}

bool FOWCharactorRevealer::Contains(int charaID) {
  return World::Get<Characters>().ids.contains(charaID);
}

void FOWCharactorRevealer::InitInfo(int charaID) {
  m_charaID = charaID;
  World::Get<Characters>().ids.insert(charaID);
  Update(0);
}

void FOWCharactorRevealer::OnRelease() {
  World::Get<Characters>().ids.erase(m_charaID);
  FOWRevealer::OnRelease();
}

// The search runs anew in each update, so no reference to an old player is kept; without a player
// the last position stays, but is invalid.
void FOWCharactorRevealer::Update(int /*deltaMS*/) {
  const Ref<Transform> player = FindPlayer();
  m_isValid = static_cast<bool>(player);
  if (!player) return;
  m_position = player->Position();
  m_radius = kCharacterSight;
}

void FOWTempRevealer::InitInfo(Vector3 position, float radius, int leftMS) {
  m_position = position;
  m_radius = radius;
  m_leftMS = leftMS;
  Update(0);
}

void FOWTempRevealer::OnInit() {
  FOWRevealer::OnInit();
  m_leftMS = 0;
}

void FOWTempRevealer::Update(int deltaMS) {
  m_leftMS = std::max(m_leftMS - deltaMS, 0);
  m_isValid = m_leftMS > 0;
}

}  // namespace velkor
