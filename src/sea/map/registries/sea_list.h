#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene/transform.h"

namespace velkor {

/// Sea objects of one class in the order of their arrival. Destroyed ones are never handed out.
template <class T>
class SeaList {
 public:
  void Add(Ref<T> member) {
    // Sweeping only when the list would grow keeps adding cheap.
    if (members.size() == members.capacity()) std::erase(members, nullptr);
    members.push_back(member);
  }
  /// False when it was not listed.
  bool Remove(Ref<T> member) { return std::erase(members, member) > 0; }

  /// A snapshot, since a script may change the list from any callback.
  std::vector<Ref<T>> All() const {
    return Where([](const T&) { return true; });
  }

  template <class Test>
  std::vector<Ref<T>> Where(Test test) const {
    std::vector<Ref<T>> found;
    for (const Ref<T> member : members) {
      if (member && test(*member)) found.push_back(member);
    }
    return found;
  }

  /// Those at most `distance` from `point`.
  std::vector<Ref<T>> Near(Vector3 point, float distance) const {
    return Where([&](const T& member) {
      return Distance(member.GetTransform().Position(), point) <= distance;
    });
  }

  /// Each gives the first match, or none.
  template <class Test>
  Ref<T> Find(Test test) const {
    const auto found =
        std::ranges::find_if(members, [&](Ref<T> member) { return member && test(*member); });
    return found == members.end() ? nullptr : *found;
  }
  Ref<T> WithId(const std::string& id) const {
    return Find([&](const T& member) { return member.ID == id; });
  }
  Ref<T> WithSoleId(const std::string& soleID) const {
    return Find([&](const T& member) { return member.soleID == soleID; });
  }

 private:
  std::vector<Ref<T>> members;
};

}  // namespace velkor
