#pragma once

#include <tsl/ordered_map.h>

namespace velkor {

/// A map that is walked in insertion order; replacing a value keeps its place. Its iterators give
/// constant pairs: change a value through `it.value()` or `map[key]`.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

}  // namespace velkor
