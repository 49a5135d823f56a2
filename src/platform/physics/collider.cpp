/*
 * Gives a collider the next number from a shared counter whenever it is enabled.
 */
#include "platform/physics/collider.h"

#include "platform/scene/world.h"

namespace velkor {
namespace {

struct TurnCounter {
  long last = 0;
};

}  // namespace

void Collider::OnEnable() {
  turn = ++World::Get<TurnCounter>().last;
}

}  // namespace velkor
