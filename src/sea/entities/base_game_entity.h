#pragma once

#include <string>

#include "platform/scene/component.h"

namespace velkor {

struct Telegram;

/// Something with an id of its own that can be sent telegrams.
class BaseGameEntity : public Component {
 public:
  static void Describe(TypeBuilder<BaseGameEntity>& type);

  /// Refuses, with an error in the log, an id that was given this way before.
  void SetID(const std::string& val);
  /// Whether the telegram was taken.
  virtual bool HandleMessage(const Telegram& /*telegram*/) { return false; }

  std::string soleID;  ///< Of this one object.
  int Sign = 0;        ///< Free for scripts, as is the next.
  Ref<BaseGameEntity> messageer;
};

}  // namespace velkor
