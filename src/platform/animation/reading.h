#pragma once

#include "platform/core/json_records.h"

// What the readers of skeletons and controllers share. In their files, most keys may be left out.

namespace velkor {

/// Strictly, as content is read.
template <class T>
T ReadOr(const Json& json, T fallback) {
  if (!json.IsNull()) JsonReader{.isStrict = true}.Read(json, ViewOf(fallback));
  return fallback;
}

inline std::vector<Json> ElementsOf(const Json& json) {
  return json.IsNull() ? std::vector<Json>() : json.Elements();
}

inline std::vector<std::pair<std::string, Json>> MembersOf(const Json& json) {
  return json.IsNull() ? std::vector<std::pair<std::string, Json>>() : json.Members();
}

/// A finite time that is not before `earliest`, which null stands for.
inline float ReadSeconds(const Json& json, float earliest = 0) {
  const float seconds = ReadOr(json, earliest);
  if (!std::isfinite(seconds) || seconds < earliest) {
    json.Fail(fmt::format("expected a time of at least {}", earliest));
  }
  return seconds;
}

/// The place in `list` of the one that has this `name`, or -1.
template <class T>
int IndexOfName(const std::vector<T>& list, std::string_view name) {
  for (size_t index = 0; index < list.size(); ++index) {
    if (list[index].name == name) return static_cast<int>(index);
  }
  return -1;
}

/// The same, but for an unknown name it fails at `place`, saying what `kind` of thing is missing.
template <class T>
int RequireName(const std::vector<T>& list, std::string_view name, const char* kind,
                const Json& place) {
  const int index = IndexOfName(list, name);
  if (index < 0) place.Fail(fmt::format("there is no {} \"{}\"", kind, name));
  return index;
}

}  // namespace velkor
