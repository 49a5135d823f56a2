/*
 * Makes the tweens that move, turn, scale and shake transforms. Those with a fixed goal go through
 * `Property`, which blends from the start value to the goal. Relative ones go through `Offset`, or
 * through `Run` for rotations, and add a share of the change to the value found at the start.
 * Shakes are offsets too, along a path of random points that is drawn up beforehand.
 */
#include "platform/core/random.h"
#include "platform/tween/tweens.h"

namespace velkor {
namespace {

/// One of a transform's vectors.
struct Part {
  Vector3 (Transform::*get)() const;
  void (Transform::*set)(Vector3);
};

constexpr Part kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Part kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Part kScale{&Transform::LocalScale, &Transform::SetLocalScale};

// Bounds the size of the path, however long or fast the shake.
constexpr int kMaxJolts = 1000;

/// Adds `offset(fraction)` to the value that the part starts with.
Tween Offset(Transform& target, Part part, float seconds, std::function<Vector3(float)> offset) {
  // The outer lambda runs at the first write and reads `from` once. Each step then adds to that
  // fixed value, so offsets do not pile up from frame to frame. `target` is captured by reference,
  // which relies on the run being inactive once its target is gone.
  return Tweens::Run(target, seconds, [=, &target]() -> TweenStep {
    return [=, &target, from = (target.*part.get)()](float fraction) {
      (target.*part.set)(from + offset(fraction));
    };
  });
}

Tween AlongAxis(Transform& target, Part part, Tweens::Axis axis, float to, float seconds) {
  const auto coordinate = axis == Tweens::Axis::X   ? &Vector3::x
                          : axis == Tweens::Axis::Y ? &Vector3::y
                                                    : &Vector3::z;
  const auto get = [=](Transform& moved) { return (moved.*part.get)().*coordinate; };
  // Rereads the whole vector and replaces one coordinate, so tweens along different axes can run
  // on the same transform together.
  const auto set = [=](Transform& moved, float value) {
    Vector3 whole = (moved.*part.get)();
    whole.*coordinate = value;
    (moved.*part.set)(whole);
  };
  return Tweens::Property(target, get, set, to, seconds);
}

/// The offsets that a shake passes through at even intervals; the first and last are zero.
std::vector<Vector3> Jolts(Vector3 strength, int count, float randomness) {
  std::vector<Vector3> jolts(count + 1);
  float heading = Random::Range(0.0f, 360.0f);
  for (int index = 1; index < count; ++index) {
    // With a randomness of 90 each heading lies 90 to 270 degrees on from the last.
    heading += 180 + Random::Range(-randomness, randomness);
    const float tilt = Random::Range(-randomness, randomness);
    const Vector3 direction = Quaternion::Euler({0, tilt, heading}) * kRight;
    // For a count of 4 the three inner points get 1, 0.75 and 0.5 of the strength.
    const float fade = 1 - static_cast<float>(index - 1) / static_cast<float>(count);
    jolts[index] = Scale(direction, strength) * fade;
  }
  return jolts;
}

Tween Shake(Transform& target, Part part, Vector3 strength, int vibrato, float seconds,
            float randomness) {
  // 10 jolts a second for half a second make 5. At least 2 are needed for one point to lie between
  // the two zero ends.
  const int count = Clamp(ToInt(static_cast<float>(vibrato) * seconds), 2, kMaxJolts);
  // The path is drawn once, in the starting call, so each loop of the tween repeats the same
  // jolts.
  const auto offset = [count, jolts = Jolts(strength, count, randomness)](float fraction) {
    const float position = fraction * static_cast<float>(count);
    // At fraction 1 the position equals `count`. The clamp keeps `index + 1` inside the path, and
    // `within` becomes 1, which lands on the final zero.
    const int index = Clamp(FloorToInt(position), 0, count - 1);
    // A quarter of the way through 10 jolts is position 2.5, so the offset is 0.75 of the way from
    // point 2 to point 3.
    const float within = Evaluate(Ease::OutQuad, position - static_cast<float>(index));
    return Lerp(jolts[index], jolts[index + 1], within);
  };
  // The default OutQuad would crowd the jolts together at the beginning.
  return Offset(target, part, seconds, offset).Eased(Ease::Linear);
}

}  // namespace

Tween Tweens::Move(Transform& target, Vector3 to, float seconds) {
  return Property(target, kPosition.get, kPosition.set, to, seconds);
}

Tween Tweens::MoveBy(Transform& target, Vector3 offset, float seconds) {
  return Offset(target, kPosition, seconds, [offset](float part) { return offset * part; });
}

Tween Tweens::MoveAxis(Transform& target, Axis axis, float to, float seconds) {
  return AlongAxis(target, kPosition, axis, to, seconds);
}

Tween Tweens::LocalMove(Transform& target, Vector3 to, float seconds) {
  return Property(target, kLocalPosition.get, kLocalPosition.set, to, seconds);
}

Tween Tweens::LocalMoveBy(Transform& target, Vector3 offset, float seconds) {
  return Offset(target, kLocalPosition, seconds, [offset](float part) { return offset * part; });
}

Tween Tweens::LocalMoveAxis(Transform& target, Axis axis, float to, float seconds) {
  return AlongAxis(target, kLocalPosition, axis, to, seconds);
}

Tween Tweens::AnchoredMove(RectTransform& target, Vector2 to, float seconds) {
  return Property(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to,
                  seconds);
}

Tween Tweens::Scale(Transform& target, Vector3 to, float seconds) {
  return Property(target, kScale.get, kScale.set, to, seconds);
}

Tween Tweens::Resize(RectTransform& target, Vector2 to, float seconds) {
  return Property(target, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, seconds);
}

Tween Tweens::Rotate(Transform& target, Vector3 degrees, float seconds) {
  // A quaternion holds an orientation and no count of turns, so 720 degrees about one axis is the
  // same goal as 0.
  return Run(target, seconds, [&target, to = Quaternion::Euler(degrees)]() -> TweenStep {
    return [&target, to, from = target.Rotation()](float fraction) {
      target.SetRotation(Slerp(from, to, fraction));
    };
  });
}

Tween Tweens::Spin(Transform& target, Vector3 degrees, float seconds) {
  // Blends the angles as plain numbers, so going from 0 to 720 passes through 360 and whole turns
  // are carried out.
  return Property(target, &Transform::EulerAngles, &Transform::SetEulerAngles, degrees, seconds);
}

Tween Tweens::RotateBy(Transform& target, Vector3 degrees, float seconds) {
  return Run(target, seconds, [&target, degrees]() -> TweenStep {
    return [&target, degrees, from = target.LocalRotation()](float fraction) {
      // Multiplying on the right turns about the target's own axes. The angles are scaled before
      // they become a quaternion, so half of 360 is a turn of 180 and not no turn at all.
      target.SetLocalRotation(from * Quaternion::Euler(degrees * fraction));
    };
  });
}

Tween Tweens::ShakePosition(Transform& target, Vector3 strength, int vibrato, float seconds,
                            float randomness) {
  // Shakes the local position, so a target whose parent moves meanwhile is still carried along.
  return Shake(target, kLocalPosition, strength, vibrato, seconds, randomness);
}

Tween Tweens::ShakeScale(Transform& target, Vector3 strength, int vibrato, float seconds,
                         float randomness) {
  return Shake(target, kScale, strength, vibrato, seconds, randomness);
}

}  // namespace velkor
