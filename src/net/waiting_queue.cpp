/*
 * Bounds what a connection may have waiting by tying each count to the life of a message. Counted
 * admits the text to the shared tally, moving the message moves the duty to release, and the
 * destructor releases it. Both ways of taking from the queue leave out messages whose tally is
 * dropped.
 */
#include "net/waiting_queue.h"

#include <utility>

namespace velkor {

bool WaitingTally::Admit(size_t size) {
  const std::lock_guard lock(mutex);
  // The flag never goes back to false. With 60 MiB in one waiting message, another of 5 MiB passes
  // the 64 MiB bound and sets it.
  isDropped = isDropped || messages >= kMaxWaitingMessages ||
              (messages > 0 && bytes + size > kMaxWaitingBytes);
  if (isDropped) return false;
  ++messages;
  bytes += size;
  return true;
}

void WaitingTally::Release(size_t size) {
  const std::lock_guard lock(mutex);
  --messages;
  bytes -= size;
}

bool WaitingTally::IsDropped() const {
  const std::lock_guard lock(mutex);
  return isDropped;
}

std::optional<WaitingMessage> WaitingMessage::Counted(std::string text,
                                                      std::shared_ptr<WaitingTally> tally) {
  if (!tally->Admit(text.size())) return std::nullopt;
  WaitingMessage message(std::move(text));
  // Kept apart from the text, because Take moves the text out before the destructor releases this
  // size.
  message.size = message.text.size();
  message.tally = std::move(tally);
  return message;
}

WaitingMessage::~WaitingMessage() {
  // A moved-from message has an empty tally pointer, so each count is released once.
  if (tally) tally->Release(size);
}

std::optional<std::string> WaitingQueue::Take() {
  while (!messages.empty() && messages.front().IsDropped()) {
    messages.pop_front();
  }
  if (messages.empty()) return std::nullopt;
  std::string oldest = std::move(messages.front().text);
  messages.pop_front();
  return oldest;
}

std::vector<WaitingMessage> WaitingQueue::TakeAll() {
  std::vector<WaitingMessage> live;
  for (; !messages.empty(); messages.pop_front()) {
    if (!messages.front().IsDropped()) live.push_back(std::move(messages.front()));
  }
  return live;
}

}  // namespace velkor
