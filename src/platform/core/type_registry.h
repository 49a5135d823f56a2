#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/type_of.h"

namespace velkor {

/// The types that templates and Lua know by name. Each library fills it in its `Register...Types`.
class TypeRegistry {
 public:
  template <class... Types>
  void Add() {
    (Add(TypeOf<Types>()), ...);
  }

  /// Adds its bases too. Adding a type again does nothing; another of the same name throws.
  void Add(const TypeInfo& type);

  const TypeInfo* Find(std::string_view name) const;
  /// In the order of adding, bases first.
  const std::vector<const TypeInfo*>& All() const { return types; }

 private:
  std::vector<const TypeInfo*> types;
  std::unordered_map<std::string_view, const TypeInfo*> byName;
};

void RegisterCoreTypes(TypeRegistry& registry);

}  // namespace velkor
