#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/object.h"

namespace velkor {

/// Names one subscription of one event; 0 is none.
using ListenerId = int;

/// Calls its listeners in subscription order. It calls a snapshot, so a listener may subscribe,
/// unsubscribe or destroy the sender. A listener's exception is logged and the others still run.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId Subscribe(Listener listener) { return Add({}, std::move(listener)); }

  /// The subscription ends with `owner`.
  ListenerId Subscribe(const Object& owner, Listener listener) {
    return Add(owner.Id(), std::move(listener));
  }

  template <std::derived_from<Object> Owner, class Class>
  ListenerId Subscribe(Owner& owner, void (Class::*method)(Args...)) {
    return Add(owner.Id(), [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  void Unsubscribe(ListenerId id) {
    std::erase_if(Edit(), [id](const Entry& entry) { return entry.id == id; });
  }

  /// Ends all of `owner`'s subscriptions.
  void Unsubscribe(const Object& owner) {
    std::erase_if(Edit(), [&](const Entry& entry) { return entry.owner == owner.Id(); });
  }

  void Clear() { entries.reset(); }
  bool HasListeners() const { return entries && !entries->empty(); }

  void operator()(Args... args) const {
    const auto snapshot = entries;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) {
      if (!entry.IsOrphaned()) Guarded([&] { entry.listener(args...); });
    }
  }

 private:
  struct Entry {
    bool IsOrphaned() const { return owner != ObjectId() && !Object::Resolve(owner); }

    ListenerId id;
    ObjectId owner;
    Listener listener;
  };

  ListenerId Add(ObjectId owner, Listener listener) {
    if (!listener) return 0;
    std::vector<Entry>& list = Edit();
    std::erase_if(list, [](const Entry& entry) { return entry.IsOrphaned(); });
    list.push_back({++lastId, owner, std::move(listener)});
    return lastId;
  }

  /// The list, copied first if a call in progress is walking it.
  std::vector<Entry>& Edit() {
    if (entries.use_count() != 1) {
      entries = std::make_shared<std::vector<Entry>>(entries ? *entries : std::vector<Entry>());
    }
    return *entries;
  }

  std::shared_ptr<std::vector<Entry>> entries;
  ListenerId lastId = 0;
};

}  // namespace velkor
