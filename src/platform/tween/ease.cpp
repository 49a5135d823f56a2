/*
 * Turns a linear fraction of time into an eased one, and registers the names of the curves. The
 * table holds one `In` function per family, and `Evaluate` mirrors it to get `Out` and `InOut`.
 * `Describe` and `Evaluate` both work by position, so the enum in ease.h, the table and `Side`
 * must keep the same order.
 */
#include "platform/tween/ease.h"

#include <array>

#include "platform/core/math.h"
#include "platform/core/type_builder.h"

namespace velkor {
namespace {

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float InElastic(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// A dropped ball, played backwards: each bounce lasts half as long as the one before.
float InBounce(float t) {
  constexpr float kFalls = 2.75f;  // The whole, measured in first falls.
  float time = (1 - t) * kFalls + 1;
  float half = 1;
  // At t = 0 `time` goes 3.75, 1.75, 0.75, 0.25 while `half` shrinks to 0.125, which gives 0.25 *
  // (0.25 - 0.25) = 0.
  while (time > 2 * half && half > 0.125f) {
    time -= 2 * half;
    half /= 2;
  }
  return time * (2 * half - time);
}

struct Family {
  const char* name;
  float (*in)(float t);
};

constexpr std::array kFamilies{
    Family{"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    Family{"Quad", [](float t) { return t * t; }},
    Family{"Cubic", [](float t) { return t * t * t; }},
    Family{"Quart", [](float t) { return t * t * t * t; }},
    Family{"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    Family{"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    Family{"Back", InBack},
    Family{"Elastic", InElastic},
    Family{"Bounce", InBounce},
};

enum Side : unsigned { In, Out, InOut, kSides };
constexpr int kFirstOfFamilies = static_cast<int>(Ease::InSine);

}  // namespace

void Describe(TypeBuilder<Ease>& type) {
  type.Value("Linear", Ease::Linear).Value("Hold", Ease::Hold);
  int value = kFirstOfFamilies;
  for (const Family& family : kFamilies) {
    for (const std::string side : {"In", "Out", "InOut"}) {
      type.Value((side + family.name).c_str(), value++);
    }
  }
}

float Evaluate(Ease ease, float t) {
  // Written as a negation so that NaN also gives 1. It comes before the test for `Hold`, which
  // must still reach 1.
  if (!(t < 1)) return 1;
  if (t <= 0 || ease == Ease::Hold) return 0;

  // `Linear` wraps round to a huge index and so returns `t`. `InOutQuad` is 7, so index 5: family
  // 5 / 3 = 1, side 5 % 3 = 2.
  const unsigned index = static_cast<unsigned>(ease) - kFirstOfFamilies;
  if (index >= kFamilies.size() * kSides) return t;
  const auto in = kFamilies[index / kSides].in;
  if (index % kSides == In) return in(t);
  if (index % kSides == Out) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace velkor
