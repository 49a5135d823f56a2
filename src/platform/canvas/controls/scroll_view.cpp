#include "platform/canvas/controls/scroll_view.h"

#include "platform/canvas/controls/raise.h"
#include "platform/canvas/screen_points.h"
#include "platform/input/input.h"

namespace velkor {
namespace {

constexpr Axis kAxes[] = {Axis::Horizontal, Axis::Vertical};
constexpr float kRestingSpeed = 1;
/// An overshoot below this is a rounding error, and ten times it is too small to see.
constexpr float kNegligible = 0.01f;
constexpr float kRubberStiffness = 0.55f;
/// How quickly the measured speed follows the finger, per second.
constexpr float kSpeedTracking = 10;

/// How far the content gives when pulled `pull` past its edge: never as far as the view's size.
float Stretch(float pull, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(pull) * kRubberStiffness / viewSize + 1)) * viewSize * Sign(pull);
}

}  // namespace

Vector2 ScrollView::NormalizedPosition() const {
  if (!content) return {};
  const Rect range = Range();
  const Vector2 position = content->AnchoredPosition();
  return {InverseLerp(range.Max().x, range.x, position.x),
          InverseLerp(range.Max().y, range.y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vector2 shares) {
  if (!content || !Vector3(shares).IsFinite()) return;
  Layout::RebuildNow(content->Owner());
  StopMovement();
  const Rect range = Range();
  SetContentAnchoredPosition(range.Max() - Scale(range.Size(), shares));
}

void ScrollView::OnBeginDrag(const PointerEventData& data) {
  if (!content || !IsRunning() || grip) return;
  const auto start = ScreenPoints::ToLocal(View(), data.position - data.delta, data.pressCamera);
  if (start) grip = Grip{data.finger, *start, content->AnchoredPosition()};
}

void ScrollView::OnDrag(const PointerEventData& data) {
  if (!content || !grip || grip->finger != data.finger) return;
  const auto pointer = ScreenPoints::ToLocal(View(), data.position, data.pressCamera);
  if (!pointer) return;

  const Vector2 wanted = grip->contentPosition + *pointer - grip->pointer;
  const Vector2 pull = Overshoot(wanted);
  Vector2 position = wanted - pull;
  if (movement == ScrollMovement::Elastic) {
    const Vector2 size = View().Size();
    position += {Stretch(pull.x, size.x), Stretch(pull.y, size.y)};
  }
  SetContentAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEventData& data) {
  if (grip && grip->finger == data.finger) grip.reset();
}

void ScrollView::OnScroll(const PointerEventData& data) {
  if (!content || !IsRunning()) return;
  Vector2 step{data.scrollDelta.x, -data.scrollDelta.y};
  // A mouse has just the one wheel, so that also works a row.
  if (!vertical && std::abs(step.y) > std::abs(step.x)) step.x = -step.y;

  StopMovement();
  const Vector2 wanted = content->AnchoredPosition() + step * scrollSensitivity;
  SetContentAnchoredPosition(wanted - Overshoot(wanted));
}

void ScrollView::SetContentAnchoredPosition(Vector2 position) {
  Vector2 kept = content->AnchoredPosition();
  for (const Axis axis : kAxes) {
    if (ScrollsAlong(axis)) Along(axis, kept) = Along(axis, position);
  }
  content->SetAnchoredPosition(kept);
}

void ScrollView::OnDisable() {
  grip.reset();
  StopMovement();
}

void ScrollView::OnLateFrame() {
  if (!content) return;
  // An item that forwards its drag may be hidden before it can forward the end.
  if (!Input::IsPressed()) grip.reset();

  const float seconds = Time::UnscaledDelta();
  if (!grip) {
    Coast(seconds);
  } else if (inertia && seconds > 0) {
    const Vector2 speed = (content->AnchoredPosition() - lastPosition) / seconds;
    velocity = Lerp(velocity, speed, seconds * kSpeedTracking);
  }

  if (std::exchange(lastPosition, content->AnchoredPosition()) != content->AnchoredPosition()) {
    RaiseWith(calls, onValueChanged, NormalizedPosition());
  }
}

RectTransform& ScrollView::View() const {
  return viewport ? *viewport : Owner().GetRectTransform();
}

/// The anchored positions at which the content leaves no gap in the view.
Rect ScrollView::Range() const {
  const Vector3 first = View().InverseTransformPoint(content->WorldCorners().front());
  Bounds covered{first, first};
  for (const Vector3 corner : content->WorldCorners()) {
    covered.Encapsulate(View().InverseTransformPoint(corner));
  }

  // Content that is smaller than the view has one place there, chosen by its pivot.
  const Rect view = View().GetRect();
  const Vector2 excess = covered.Size().XY() - view.Size();
  const Vector2 play{std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)};
  const Vector2 lowerLeft = view.Min() + Scale(play - excess, content->Pivot());
  const Vector2 highest = content->AnchoredPosition() + lowerLeft - covered.min.XY();
  return Rect::FromCorners(highest - play, highest);
}

/// How far an anchored position lies outside the range, on the axes that scroll.
Vector2 ScrollView::Overshoot(Vector2 position) const {
  Vector2 overshoot;
  if (movement == ScrollMovement::Unrestricted) return overshoot;

  const Rect range = Range();
  for (const Axis axis : kAxes) {
    const float at = Along(axis, position);
    const float past = at - Clamp(at, Along(axis, range.Min()), Along(axis, range.Max()));
    if (ScrollsAlong(axis) && std::abs(past) > kNegligible) Along(axis, overshoot) = past;
  }
  return overshoot;
}

void ScrollView::Coast(float seconds) {
  Vector2 position = content->AnchoredPosition();
  const Vector2 overshoot = Overshoot(position);
  if (overshoot == Vector2() && velocity == Vector2()) return;

  for (const Axis axis : kAxes) {
    float& at = Along(axis, position);
    float& speed = Along(axis, velocity);
    const float past = Along(axis, overshoot);
    if (movement == ScrollMovement::Elastic && std::abs(past) > 10 * kNegligible) {
      at = SmoothDamp(at, at - past, speed, elasticity, seconds);
    } else {
      speed *= std::pow(decelerationRate, seconds);
      if (!inertia || past != 0 || !(std::abs(speed) >= kRestingSpeed)) speed = 0;
      at += speed * seconds - past;
    }
  }

  if (movement == ScrollMovement::Clamped) {
    const Vector2 past = Overshoot(position);
    position -= past;
    velocity = {past.x == 0 ? velocity.x : 0, past.y == 0 ? velocity.y : 0};
  }
  SetContentAnchoredPosition(position);
}

}  // namespace velkor
