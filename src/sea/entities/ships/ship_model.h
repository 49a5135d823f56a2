#pragma once

#include "platform/scene/component.h"

namespace velkor {

/// Marks the model under a ship. An explosion hits the colliders that carry one.
class ShipModel : public Component {
 public:
  static void Describe(TypeBuilder<ShipModel>& type);

  void SetModelActive(bool stage) { Owner().SetActive(stage); }
};

/// A marker for content, without behaviour.
class ShipTrigger : public Component {
 public:
  static void Describe(TypeBuilder<ShipTrigger>& type);
};

}  // namespace velkor
