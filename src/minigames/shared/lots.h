#pragma once

#include <numeric>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/random.h"

/// Drawing from lists at random. An empty list is an error.
namespace velkor::Lots {

/// `count` consecutive numbers to draw from.
inline std::vector<int> Numbered(int first, int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

template <class T>
int DrawIndex(const std::vector<T>& list) {
  if (list.empty()) throw Error("there is nothing left to draw from");
  return Random::Range(0, static_cast<int>(list.size()));
}

/// Removes the drawn entry from the list.
template <class T>
T Take(std::vector<T>& list) {
  const auto drawn = list.begin() + DrawIndex(list);
  const T entry = *drawn;
  list.erase(drawn);
  return entry;
}

}  // namespace velkor::Lots
