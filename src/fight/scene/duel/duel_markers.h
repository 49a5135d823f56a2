#pragma once

#include <string>

#include "platform/scene/component.h"

namespace velkor {

// In a namespace of its own, since the rules of the hex battle have a `FightObject` too.
namespace duel {

/// Marks an object on a duelling ship as standing for a disaster.
class FightObject : public Component {
 public:
  static void Describe(TypeBuilder<FightObject>& builder);

  std::string type;  ///< See `DangerType`.
  int pos = 0;
};

}  // namespace duel

/// A disaster that sailors can be sent to.
class FightShipDisaster : public duel::FightObject {
 public:
  static void Describe(TypeBuilder<FightShipDisaster>& builder);

  int helpNum = 0;
};

/// Marks a wave of a duelling ship.
class FightShipWave : public Component {
 public:
  static void Describe(TypeBuilder<FightShipWave>& type);
};

}  // namespace velkor
