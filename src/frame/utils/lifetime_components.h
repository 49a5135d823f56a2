#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace velkor {

/// A marker that content and scripts attach and look for.
class EmptyComponent : public Component {
 public:
  static void Describe(TypeBuilder<EmptyComponent>& type);
};

/// Lets its object survive scene loads from its start on.
class DontDestroyComponent : public Component {
 public:
  static void Describe(TypeBuilder<DontDestroyComponent>& type);

 private:
  void OnStart() override { Owner().KeepAcrossScenes(); }
};

/// Destroys its object some time after it starts.
class DelayDestroyComponent : public Component {
 public:
  static void Describe(TypeBuilder<DelayDestroyComponent>& type);

  float time = 0;  ///< Seconds of engine time.

 private:
  void OnStart() override;
  void OnFrame() override;

  float startTime = 0;
};

/// Tells a script that its object has been destroyed.
class DestroyCallbackComponent : public Component {
 public:
  static void Describe(TypeBuilder<DestroyCallbackComponent>& type);

  void SetCall(std::function<void()> call) { action = std::move(call); }

 private:
  void OnDestroy() override;

  std::function<void()> action;
};

}  // namespace velkor
