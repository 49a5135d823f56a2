/*
 * Reads typed values out of a message's text fields, giving none in place of a value that is
 * absent or out of range.
 */
#include "sea/map/room/room_message.h"

#include "platform/core/text.h"

namespace velkor {
namespace {

/// Far beyond any sea or speed, and small enough for distances to stay finite.
constexpr float kLargestNumber = 1e6f;

}  // namespace

std::optional<PvpMsg> RoomMessage::Code() const {
  const std::optional<int> code = fields.empty() ? std::nullopt : ParseInt(fields.front());
  if (!code) return std::nullopt;
  // A number that `PvpMsg` does not list passes through, and simply matches none of the codes that
  // callers compare it with.
  return static_cast<PvpMsg>(*code);
}

std::optional<std::string> RoomMessage::Text() const {
  if (fields.size() <= kFirstValue) return std::nullopt;
  return fields[kFirstValue];
}

std::optional<int> RoomMessage::Integer() const {
  return ParseInt(Text().value_or(""));
}

std::optional<Vector2> RoomMessage::Position() const {
  // Both coordinates must be good: "code|ship|4|7" gives (4, 7), while "code|ship|4" gives none.
  const std::optional<float> x = NumberAt(kFirstValue);
  const std::optional<float> y = NumberAt(kFirstValue + 1);
  if (!x || !y) return std::nullopt;
  return Vector2{*x, *y};
}

std::optional<float> RoomMessage::NumberAt(size_t index) const {
  if (index >= fields.size()) return std::nullopt;
  const std::optional<float> number = ParseFloat(fields[index]);
  // The comparison also fails for NaN and infinity, so neither gets into a position or speed.
  return number && std::abs(*number) <= kLargestNumber ? number : std::nullopt;
}

}  // namespace velkor
