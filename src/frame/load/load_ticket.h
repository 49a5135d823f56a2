#pragma once

#include <functional>
#include <memory>

#include "platform/core/object.h"

namespace velkor {

class SceneObject;

/// Gets the template itself, not a copy, or none when it or its bundle is missing.
using PrefabCallback = std::function<void(Ref<SceneObject>)>;

/// Tells whether a queued load is still to be answered. Clearing the load queue drops callbacks
/// unheard, so whoever loads one thing at a time watches this, not the callback.
class LoadTicket {
 public:
  LoadTicket() = default;
  explicit LoadTicket(std::weak_ptr<void> request) : request(std::move(request)) {}

  bool IsPending() const { return !request.expired(); }

 private:
  std::weak_ptr<void> request;
};

}  // namespace velkor
