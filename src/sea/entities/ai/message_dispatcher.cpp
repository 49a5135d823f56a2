/*
 * Delivers a telegram at once, or keeps it in `PriorityQ` until a frame finds it due. Both routes
 * end in `Deliver`, which looks the receiver up only then, so an entity removed while its telegram
 * waited gets nothing.
 */
#include "sea/entities/ai/message_dispatcher.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/type_builder.h"
#include "platform/scene/world.h"
#include "sea/entities/ai/entity_manager.h"

namespace velkor {
namespace {

void Deliver(const Telegram& telegram) {
  MessageDispatcher::Discharge(EntityManager::Instance().GetEntityFromID(telegram.Receiver),
                               telegram);
}

}  // namespace

MessageDispatcher& MessageDispatcher::Instance() {
  return World::Get<MessageDispatcher>();
}

void MessageDispatcher::DispatchMessage(float delay, const std::string& sender,
                                        const std::string& receiver, message_type msg,
                                        Ref<Component> be) {
  // Written as a negation so that a NaN delay, like a negative one, counts as immediate.
  if (!(delay > SEND_MSG_IMMEDIATELY)) return Deliver({sender, receiver, msg, 0, be});

  // `be` and the delay are not compared: a repeat that differs only in these is dropped, and the
  // first keeps its due time.
  const bool isWaiting = std::ranges::any_of(PriorityQ, [&](const Telegram& queued) {
    return queued.Sender == sender && queued.Receiver == receiver && queued.Msg == msg;
  });
  if (!isWaiting) PriorityQ.push_back({sender, receiver, msg, Time::Real() + delay, be});
}

void MessageDispatcher::DispatchDelayedMessages() {
  const float now = Time::Real();
  const auto isDue = [now](const Telegram& telegram) { return now > telegram.DispatchTime; };

  // Taken out first, since a receiver may send more.
  std::vector<Telegram> due;
  std::ranges::copy_if(PriorityQ, std::back_inserter(due), isDue);
  // Were a due telegram still queued during delivery, a receiver sending the same one again would
  // have it dropped as waiting.
  std::erase_if(PriorityQ, isDue);
  for (const Telegram& telegram : due) {
    Guarded([&] { Deliver(telegram); });
  }
}

void MessageDispatcher::Discharge(Ref<BaseGameEntity> pReceiver, const Telegram& telegram) {
  if (pReceiver) pReceiver->HandleMessage(telegram);
}

void MessageManager::Describe(TypeBuilder<MessageManager>& type) {
  type.Base<Component>();
}

}  // namespace velkor
