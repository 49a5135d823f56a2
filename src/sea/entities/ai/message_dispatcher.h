#pragma once

#include <vector>

#include "sea/entities/ai/telegram.h"
#include "sea/entities/base_game_entity.h"

namespace velkor {

/// Delivers telegrams to the entities of the `EntityManager`. One for an unknown receiver is
/// dropped.
class MessageDispatcher {
 public:
  static constexpr float SEND_MSG_IMMEDIATELY = 0;
  static constexpr int NO_ADDITIONAL_INFO = 0;
  static constexpr int SENDER_ID_IRRELEVANT = -1;

  static MessageDispatcher& Instance();

  /// `delay` is in real seconds. A delayed telegram is dropped while the same one is waiting.
  void DispatchMessage(float delay, const std::string& sender, const std::string& receiver,
                       message_type msg, Ref<Component> be = nullptr);
  /// Delivers all that are due, in the order of sending.
  void DispatchDelayedMessages();
  static void Discharge(Ref<BaseGameEntity> pReceiver, const Telegram& telegram);

 private:
  std::vector<Telegram> PriorityQ;
};

/// Has the delayed telegrams delivered each frame. The sea scene carries one.
class MessageManager : public Component {
 public:
  static void Describe(TypeBuilder<MessageManager>& type);

 private:
  void OnFrame() override { MessageDispatcher::Instance().DispatchDelayedMessages(); }
};

}  // namespace velkor
