#include "net/waiting_queue.h"

#include <utility>

namespace velkor {

bool WaitingQueue::Push(std::string message) {
  const bool isFull = messages.size() >= kMaxWaitingMessages ||
                      (!messages.empty() && bytes + message.size() > kMaxWaitingBytes);
  if (isFull) return false;
  PushReport(std::move(message));
  return true;
}

void WaitingQueue::PushReport(std::string line) {
  bytes += line.size();
  messages.push_back(std::move(line));
}

std::optional<std::string> WaitingQueue::Take() {
  if (messages.empty()) return std::nullopt;
  std::string oldest = std::move(messages.front());
  messages.pop_front();
  bytes -= oldest.size();
  return oldest;
}

std::deque<std::string> WaitingQueue::TakeAll() {
  bytes = 0;
  return std::exchange(messages, {});
}

}  // namespace velkor
