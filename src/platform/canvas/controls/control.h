#pragma once

#include "platform/canvas/pointer/pointer_handlers.h"
#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace velkor {

class Graphic;

/// Something on a canvas that the player operates. It shows its state by tinting a graphic.
class Control : public Component, public PressHandler, public HoverHandler {
 public:
  static void Describe(TypeBuilder<Control>& type);

  /// Whether it is running and neither it nor a group above it is switched off.
  bool IsInteractive() const;

  void OnPointerDown(const PointerEventData&) override { ++presses; }
  void OnPointerUp(const PointerEventData&) override;
  void OnPointerEnter(const PointerEventData&) override { ++hovers; }
  void OnPointerExit(const PointerEventData&) override;
  /// It was the selected control and now something else has been pressed.
  virtual void OnDeselect() {}

  bool interactable = true;
  Ref<Graphic> targetGraphic;  ///< By default, that of its own object.
  Color hoverColor{0.94f, 0.94f, 0.94f, 1};
  Color pressedColor{0.75f, 0.75f, 0.75f, 1};
  Color disabledColor{0.65f, 0.65f, 0.65f, 0.7f};

 protected:
  // A subclass that overrides one of these calls it too.
  void OnEnable() override { ShowState(1); }
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  Color StateColor() const;
  /// Takes the tint this share of the way to the state's colour.
  void ShowState(float share);

  int presses = 0;  ///< Pointers that hold it.
  int hovers = 0;   ///< Pointers that are over it.
};

}  // namespace velkor
