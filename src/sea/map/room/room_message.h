#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/pvp_msg.h"
#include "platform/core/vector.h"

namespace velkor {

/// A received room message, "code|ship id|values", read with suspicion: each value is none when it
/// is missing or makes no sense.
class RoomMessage {
 public:
  /// `fields` must outlive it.
  explicit RoomMessage(const std::vector<std::string>& fields) : fields(fields) {}

  std::optional<PvpMsg> Code() const;
  bool IsFor(const std::string& shipId) const { return fields.size() > 1 && fields[1] == shipId; }

  // The first value, or the first two.
  std::optional<std::string> Text() const;
  std::optional<int> Integer() const;
  std::optional<float> Number() const { return NumberAt(kFirstValue); }
  std::optional<Vector2> Position() const;

 private:
  static constexpr size_t kFirstValue = 2;

  std::optional<float> NumberAt(size_t index) const;

  const std::vector<std::string>& fields;
};

}  // namespace velkor
