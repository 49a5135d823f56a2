#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace velkor {

/// Tells a script of presses, long presses and drags on its object. A drag does not end a press.
class YarlEventTrigger : public Component {
 public:
  static void Describe(TypeBuilder<YarlEventTrigger>& type);

  void StartLongPress();
  void LongPressing();

  float ping = 0.2f;  ///< Seconds of holding that make a long press.
  std::function<void()> pointerDownHandler;
  std::function<void()> pointerUpHandler;
  std::function<void()> startLongPressHandler;
  std::function<void()> longPressingHandler;  ///< In each later frame of the hold.
  std::function<void()> startDragHandler;
  std::function<void()> endDragHandler;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override { isPointerDown = false; }

  bool isPointerDown = false;
  bool isLongPress = false;
  float lastTime = 0;  ///< Engine time of the press.
};

}  // namespace velkor
