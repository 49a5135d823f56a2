#pragma once

#include <memory>

#include "fight/engine/host/fight_composite_behaviour.h"
#include "fight/scene/fight_3d.h"

namespace velkor {

/// Has the running fight's host call `hear` with each report of one class, for as long as
/// `listener` lives. Outside a fight it does nothing.
template <class Listener, class Report>
void ListenToHost(Listener& listener, void (Listener::*hear)(const Report&)) {
  if (!Fight3D::instance || !Fight3D::instance->fightComposite) return;
  Fight3D::instance->fightComposite->reciveEvent.Subscribe(
      listener, [&listener, hear](const std::shared_ptr<FightReport>& report) {
        if (const auto* typed = dynamic_cast<const Report*>(report.get())) (listener.*hear)(*typed);
      });
}

}  // namespace velkor
