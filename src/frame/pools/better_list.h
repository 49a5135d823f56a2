#pragma once

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace velkor {

/// A list that keeps its buffer when it is emptied, for work that is done every frame.
template <class T>
class BetterList {
 public:
  BetterList() = default;
  explicit BetterList(int cacheSize) : buffer(std::max(cacheSize, 0)) {}

  auto begin() { return buffer.begin(); }
  auto end() { return buffer.begin() + size; }
  auto begin() const { return buffer.begin(); }
  auto end() const { return buffer.begin() + size; }

  /// Any slot of the buffer, in use or not. Throws beyond it.
  T& operator[](int index) { return buffer.at(index); }
  const T& operator[](int index) const { return buffer.at(index); }

  void AllocateMore() { buffer.resize(std::max(2 * buffer.size(), kLeastSlots)); }
  /// Cuts the buffer down to the slots in use.
  void Trim() {
    buffer.resize(size);
    buffer.shrink_to_fit();
  }
  void Clear() {
    std::fill(begin(), end(), T());
    size = 0;
  }
  void Release() { *this = {}; }

  void Add(T item) { Insert(size, std::move(item)); }
  /// Takes a copy, so a list may be added to itself.
  template <class Range>
  void AddRange(Range items) {
    for (auto& item : items) {
      Add(std::move(item));
    }
  }
  /// An index out of range appends.
  void Insert(int index, T item) {
    if (size == std::ssize(buffer)) AllocateMore();
    if (!IsInUse(index)) index = size;
    std::move_backward(begin() + index, end(), end() + 1);
    buffer[index] = std::move(item);
    ++size;
  }

  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  /// -1 when it is not there.
  int IndexOf(const T& item) const {
    const auto found = std::find(begin(), end(), item);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }

  bool Remove(const T& item) {
    const int index = IndexOf(item);
    RemoveAt(index);
    return index >= 0;
  }
  /// An index out of range does nothing.
  void RemoveAt(int index) {
    if (!IsInUse(index)) return;
    std::move(begin() + index + 1, end(), begin() + index);
    Pop();
  }
  /// The default value when the list is empty.
  T Pop() { return size > 0 ? std::exchange(buffer[--size], T()) : T(); }

  /// The trimmed buffer itself.
  std::span<T> ToArray() {
    Trim();
    return buffer;
  }

  /// Stable. `comparer(a, b)` is above 0 when a belongs after b.
  template <class Comparer>
  void Sort(Comparer comparer) {
    std::stable_sort(begin(), end(), [&](const T& a, const T& b) { return comparer(b, a) > 0; });
  }

  std::vector<T> buffer;
  int size = 0;  ///< The slots in use, at the buffer's front.

 private:
  static constexpr size_t kLeastSlots = 32;

  bool IsInUse(int index) const { return index >= 0 && index < size; }
};

}  // namespace velkor
