#pragma once

#include <string>

#include "platform/core/object.h"

namespace velkor {

class Component;

enum class message_type { msg_meetEnemy, msg_Pause, msg_Resume };

/// A message between two entities, each named by its `soleID`.
struct Telegram {
  std::string Sender;
  std::string Receiver;
  message_type Msg = message_type::msg_meetEnemy;
  float DispatchTime = 0;     ///< The real time at which it is due; 0 when it was not delayed.
  Ref<Component> _Behaviour;  ///< Whatever the sender wants to add.
};

}  // namespace velkor
