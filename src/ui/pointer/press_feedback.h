#pragma once

#include <functional>

#include "platform/canvas/pointer/pointer_handlers.h"
#include "platform/scene/component.h"

namespace velkor {

class AudioClip;

/// Tells a script when its object is pressed and let go. Leaving it counts as letting go, whether
/// it was pressed or not.
class PressComponent : public Component, public PressHandler, public HoverHandler {
 public:
  static void Describe(TypeBuilder<PressComponent>& type);

  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;
  void OnPointerExit(const PointerEventData& data) override { OnPointerUp(data); }

  std::function<void()> onDown;
  std::function<void()> onUp;
};

/// Shows another object only while its own is pressed.
class ButtonPressShow : public Component, public PressHandler {
 public:
  static void Describe(TypeBuilder<ButtonPressShow>& type);

  void OnPointerDown(const PointerEventData&) override { Show(true); }
  void OnPointerUp(const PointerEventData&) override { Show(false); }

  Ref<SceneObject> content;

 private:
  void OnWake() override { Show(false); }
  void Show(bool isShown) const;
};

/// Shrinks something while its object is pressed.
class ButtonScale : public Component {
 public:
  static void Describe(TypeBuilder<ButtonScale>& type);

  Ref<Transform> scaleTarget;  ///< By default, its own.
  float scale = 0.8f;          ///< A factor on the scale that the target had at the start.

 private:
  void OnStart() override;
};

/// Plays a sound effect when its object is clicked.
class ClickSound : public Component, public ClickHandler {
 public:
  static void Describe(TypeBuilder<ClickSound>& type);

  void OnPointerClick(const PointerEventData&) override;

  Ref<AudioClip> play;
};

}  // namespace velkor
