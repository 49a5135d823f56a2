/*
 * Reads a list of timed values from JSON and samples it at a given time, easing from one key to
 * the next. Reading refuses a key that is earlier than the one before it, and the binary search in
 * `At` relies on that order.
 */
#include "platform/animation/keyframes.h"

#include <algorithm>

#include "platform/animation/reading.h"

namespace velkor {
namespace {

Channels ReadChannels(const Json& json) {
  if (json.IsBool()) return {json.AsBool() ? 1.0f : 0.0f};
  if (json.IsText()) return Channels::Of(ReadOr(json, kWhite));
  if (!json.IsArray()) return {ReadOr(json, 0.0f)};
  const auto numbers = ReadOr<std::vector<float>>(json, {});
  return json.At([&] { return Channels::Of(numbers); });
}

}  // namespace

Keyframes::Keyframes(const Json& json, Ease ease) {
  for (const Json& key : ElementsOf(json)) {
    const std::vector<Json> parts = key.Elements();
    if (parts.size() != 2 && parts.size() != 3)
      key.Fail("expected a time, a value and at most an ease");
    keys.push_back({ReadSeconds(parts[0], End()), ReadChannels(parts[1]),
                    parts.size() == 3 ? ReadOr(parts[2], ease) : ease});
  }
}

Channels Keyframes::At(float time) const {
  // This is the first key after `time`, so where two keys share a time the later one wins, which
  // makes a jump. The span that is eased over is therefore never zero long.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  const float fraction = Evaluate(last.ease, InverseLerp(last.time, next->time, time));
  return LerpUnclamped(last.value, next->value, fraction);
}

}  // namespace velkor
