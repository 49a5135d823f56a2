#include "platform/core/type_registry.h"

#include "platform/core/error.h"

namespace velkor {

void TypeRegistry::Add(const TypeInfo& type) {
  if (type.base) Add(*type.base);
  const auto [entry, isNew] = byName.emplace(type.name, &type);
  if (entry->second != &type) throw Error("two types are named {}", type.name);
  if (isNew) types.push_back(&type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second;
}

}  // namespace velkor
