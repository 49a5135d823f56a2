/*
 * Describes the controls and pointer types to the type system, in the same manner as
 * canvas_types.cpp, where RegisterCanvasTypes adds them. Most controls offer two ways to hear of a
 * change: lists of bound calls, which are Stored, and events, which are Scripted. Values that only
 * matter while running, such as a scroll velocity or the focus, are Scripted without being Stored.
 */
#include "platform/canvas/controls/button.h"
#include "platform/canvas/controls/immediate_buttons.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/controls/scroll_view.h"
#include "platform/canvas/controls/slider.h"
#include "platform/canvas/controls/toggle.h"
#include "platform/canvas/pointer/event_trigger.h"
#include "platform/canvas/pointer/pointer_router.h"
#include "platform/canvas/text/text.h"
#include "platform/core/type_builder.h"
#include "platform/render/camera.h"

namespace velkor {
namespace {

// Serves as the AddListener method of EventTrigger. The trigger is the first parameter because a
// free function has no object of its own; the remaining parameters are what the caller passes.
void Listen(EventTrigger& trigger, PointerEventType type,
            std::function<void(const PointerEventData&)> listener) {
  trigger.On(type).Subscribe(std::move(listener));
}

}  // namespace

void Describe(TypeBuilder<PointerEventType>& type) {
  using enum PointerEventType;
  type.Value("Down", Down)
      .Value("Up", Up)
      .Value("Click", Click)
      .Value("Enter", Enter)
      .Value("Exit", Exit)
      .Value("BeginDrag", BeginDrag)
      .Value("Drag", Drag)
      .Value("EndDrag", EndDrag)
      .Value("Drop", Drop)
      .Value("Scroll", Scroll);
}

// Nothing here is Stored, since the data describes one pointer event and is of no use after it.
void PointerEventData::Describe(TypeBuilder<PointerEventData>& type) {
  using T = PointerEventData;
  type.Field<&T::position>("position", Scripted)
      .Field<&T::delta>("delta", Scripted)
      .Field<&T::finger>("finger", Scripted)
      .Field<&T::pressPosition>("pressPosition", Scripted)
      .Field<&T::scrollDelta>("scrollDelta", Scripted)
      .Field<&T::target>("target", Scripted)
      .Field<&T::dragged>("dragged", Scripted)
      .Field<&T::pressCamera>("pressCamera", Scripted);
}

// The selection can be read but not assigned here. InputField::Focus, for one, changes it through
// PointerRouter::Select.
void PointerRouter::Describe(TypeBuilder<PointerRouter>& type) {
  type.Property<&PointerRouter::Selected>("selected", Scripted);
}

void EventTrigger::Entry::Describe(TypeBuilder<Entry>& type) {
  // The class is called just Entry within EventTrigger, too general a name to share with other
  // types, so it gets a fuller one.
  type.Name("EventTriggerEntry")
      .Field<&Entry::event>("event", Stored)
      .Field<&Entry::calls>("calls", Stored);
}

// The entries are Stored but not Scripted. Scripts add their listeners through AddListener
// instead.
void EventTrigger::Describe(TypeBuilder<EventTrigger>& type) {
  type.Base<Component>()
      .Field<&EventTrigger::entries>("entries", Stored)
      .Extension<&Listen>("AddListener", Scripted);
}

// Bare fields are enough here, because OnLateFrame works out the state's colour anew in each
// frame: a changed colour or `interactable` shows without any notice. Button, Toggle, Slider and
// InputField inherit these entries.
void Control::Describe(TypeBuilder<Control>& type) {
  type.Base<Component>()
      .Field<&Control::interactable>("interactable", Stored | Scripted)
      .Field<&Control::targetGraphic>("targetGraphic", Stored | Scripted)
      .Field<&Control::hoverColor>("hoverColor", Stored | Scripted)
      .Field<&Control::pressedColor>("pressedColor", Stored | Scripted)
      .Field<&Control::disabledColor>("disabledColor", Stored | Scripted);
}

// A click runs the stored calls first and then onClick. Click does so even on a button that is not
// interactive, so a script that wants the check must make it itself.
void Button::Describe(TypeBuilder<Button>& type) {
  type.Base<Control>()
      .Field<&Button::calls>("calls", Stored)
      .Field<&Button::onClick>("onClick", Scripted)
      .Method<&Button::Click>("Click", Scripted);
}

// isOn goes through SetOn, while checkMark is a bare reference that can be replaced without the
// toggle noticing.
void Toggle::Describe(TypeBuilder<Toggle>& type) {
  type.Base<Control>()
      .Property<&Toggle::IsOn, &Toggle::SetOn>("isOn", Stored | Scripted)
      .Field<&Toggle::checkMark>("checkMark", Stored | Scripted)
      .Field<&Toggle::calls>("calls", Stored)
      .Field<&Toggle::onValueChanged>("onValueChanged", Scripted);
}

// The range and the value have setters, so the slider sees each change of them. wholeNumbers and
// vertical are bare fields, and assigning them runs none of its code.
void Slider::Describe(TypeBuilder<Slider>& type) {
  type.Base<Control>()
      .Property<&Slider::MinValue, &Slider::SetMinValue>("minValue", Stored | Scripted)
      .Property<&Slider::MaxValue, &Slider::SetMaxValue>("maxValue", Stored | Scripted)
      .Property<&Slider::Value, &Slider::SetValue>("value", Stored | Scripted)
      .Field<&Slider::wholeNumbers>("wholeNumbers", Stored | Scripted)
      .Field<&Slider::vertical>("vertical", Stored | Scripted)
      .Field<&Slider::fillRect>("fillRect", Stored | Scripted)
      .Field<&Slider::handleRect>("handleRect", Stored | Scripted)
      .Field<&Slider::calls>("calls", Stored)
      .Field<&Slider::onValueChanged>("onValueChanged", Scripted);
}

// text goes through SetText, which cuts it to the limit and raises no change before the field is
// awake. characterLimit is a bare field: lowering it leaves a longer text as it is until the next
// SetText, though typing is held to it at once. Focus does nothing on a field that is not
// interactive.
void InputField::Describe(TypeBuilder<InputField>& type) {
  using T = InputField;
  type.Base<Control>()
      .Property<&T::GetText, &T::SetText>("text", Stored | Scripted)
      .Property<&T::IsFocused>("isFocused", Scripted)
      .Field<&T::textComponent>("textComponent", Stored | Scripted)
      .Field<&T::placeholder>("placeholder", Stored | Scripted)
      .Field<&T::characterLimit>("characterLimit", Stored | Scripted)
      .Field<&T::isPassword>("isPassword", Stored | Scripted)
      .Field<&T::changeCalls>("changeCalls", Stored)
      .Field<&T::endEditCalls>("endEditCalls", Stored)
      .Field<&T::onValueChanged>("onValueChanged", Scripted)
      .Field<&T::onEndEdit>("onEndEdit", Scripted)
      .Method<&T::AddValidator>("AddValidator", Scripted)
      .Method<&T::Focus>("Focus", Scripted)
      .Method<&T::EndEditing>("EndEditing", Scripted);
}

void Describe(TypeBuilder<ScrollMovement>& type) {
  type.Value("Elastic", ScrollMovement::Elastic)
      .Value("Clamped", ScrollMovement::Clamped)
      .Value("Unrestricted", ScrollMovement::Unrestricted);
}

// The base is Component and not Control, so a scroll view has no `interactable` and no state
// colours. The settings are Stored; velocity and normalizedPosition change as it scrolls and are
// only Scripted.
void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
  using T = ScrollView;
  type.Base<Component>()
      .Field<&T::content>("content", Stored | Scripted)
      .Field<&T::viewport>("viewport", Stored | Scripted)
      .Field<&T::horizontal>("horizontal", Stored | Scripted)
      .Field<&T::vertical>("vertical", Stored | Scripted)
      .Field<&T::movement>("movement", Stored | Scripted)
      .Field<&T::elasticity>("elasticity", Stored | Scripted)
      .Field<&T::inertia>("inertia", Stored | Scripted)
      .Field<&T::decelerationRate>("decelerationRate", Stored | Scripted)
      .Field<&T::scrollSensitivity>("scrollSensitivity", Stored | Scripted)
      .Field<&T::calls>("calls", Stored)
      .Field<&T::velocity>("velocity", Scripted)
      .Field<&T::onValueChanged>("onValueChanged", Scripted)
      .Property<&T::NormalizedPosition, &T::SetNormalizedPosition>("normalizedPosition", Scripted)
      .Method<&T::StopMovement>("StopMovement", Scripted);
}

// Show is the whole interface for scripts, as buttons come and go with the calls to it.
void ImmediateButtons::Describe(TypeBuilder<ImmediateButtons>& type) {
  type.Method<&ImmediateButtons::Show>("Show", Scripted);
}

}  // namespace velkor
