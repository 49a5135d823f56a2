#pragma once

namespace velkor {

/// A container walked from its end: `for (auto& item : Backwards{items})`. Range views are not
/// used for this, since not every supported compiler takes them.
template <class Container>
struct Backwards {
  auto begin() const { return container.rbegin(); }
  auto end() const { return container.rend(); }

  Container& container;
};

template <class Container>
Backwards(Container&) -> Backwards<Container>;

}  // namespace velkor
