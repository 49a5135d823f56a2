#pragma once

#include <utility>
#include <vector>

namespace velkor {

/// Whether `a` must come before `b`.
template <class T>
using HexComparer = bool (*)(const T& a, const T& b);

/// A binary heap. The order in which equal items come out decides which of two equally short paths
/// a fighter takes, so a library queue, which breaks ties its own way, cannot stand in for it.
template <class T>
class Heap {
 public:
  Heap(HexComparer<T> comparer, size_t capacity) : precedes(comparer) {
    dataList.reserve(capacity);
  }

  size_t Count() const { return dataList.size(); }
  const T& operator[](size_t index) const { return dataList.at(index); }
  void Clear() { dataList.clear(); }

  void Add(T item) {
    AddWithNoHeap(std::move(item));
    MoveUp(Count() - 1);
  }

  T RemoveTop() {
    T top = RemoveTopWithNoHeap();
    MoveDown(0);
    return top;
  }

  /// Restores the order after the item at `index` has become more urgent.
  void MoveUp(size_t index) {
    while (index > 0) {
      const size_t parent = (index - 1) / 2;
      if (!precedes(dataList[index], dataList[parent])) return;
      std::swap(dataList[index], dataList[parent]);
      index = parent;
    }
  }

  /// These two leave the heap out of order until `ReBuildHeap`.
  void AddWithNoHeap(T item) { dataList.push_back(std::move(item)); }
  T RemoveTopWithNoHeap() {
    std::swap(dataList.at(0), dataList.back());
    T top = std::move(dataList.back());
    dataList.pop_back();
    return top;
  }

  void ReBuildHeap() {
    for (size_t index = Count() / 2; index > 0; --index) {
      MoveDown(index - 1);
    }
  }

 private:
  void MoveDown(size_t index) {
    for (size_t child = 2 * index + 1; child < Count(); child = 2 * index + 1) {
      if (child + 1 < Count() && !precedes(dataList[child], dataList[child + 1])) ++child;
      if (!precedes(dataList[child], dataList[index])) return;
      std::swap(dataList[child], dataList[index]);
      index = child;
    }
  }

  HexComparer<T> precedes;
  std::vector<T> dataList;
};

}  // namespace velkor
