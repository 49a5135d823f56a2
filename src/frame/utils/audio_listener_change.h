#pragma once

#include "platform/scene/component.h"

namespace velkor {

class AudioListener;

/// Lets a scene's own listener take over: it keeps the one before it disabled while it lives.
class AudioListenerChange : public Component {
 public:
  static void Describe(TypeBuilder<AudioListenerChange>& type);

 private:
  void OnStart() override;
  void OnDestroy() override;

  Ref<AudioListener> replaced;
};

}  // namespace velkor
