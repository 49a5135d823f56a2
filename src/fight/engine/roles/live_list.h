#pragma once

#include <algorithm>
#include <vector>

namespace velkor {

/// A list of pointers that may change while it is walked, as every list does whose walk raises
/// triggers. A walk visits each item once: those added on the way too, those removed no more.
template <class T>
class LiveList {
 public:
  size_t Count() const { return count; }
  bool Contains(const T* item) const { return std::ranges::find(items, item) != items.end(); }

  void Add(T* item) {
    items.push_back(item);
    ++count;
  }

  void Remove(const T* item) {
    const auto slot = std::ranges::find(items, item);
    if (slot == items.end()) return;
    *slot = nullptr;
    --count;
    CloseGaps();
  }

  /// The first item that passes the test, or null.
  template <class Test>
  T* Find(Test test) const {
    for (T* item : items) {
      if (item && test(*item)) return item;
    }
    return nullptr;
  }

  template <class Visit>
  void ForEach(Visit visit) {
    ++walks;
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i]) visit(*items[i]);
    }
    --walks;
    CloseGaps();
  }

 private:
  void CloseGaps() {
    if (walks == 0 && count != items.size()) std::erase(items, nullptr);
  }

  std::vector<T*> items;  ///< Null where an item was removed during a walk.
  size_t count = 0;
  int walks = 0;
};

}  // namespace velkor
