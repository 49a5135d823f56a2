#pragma once

namespace velkor {

class TypeRegistry;

void RegisterLayoutTypes(TypeRegistry& registry);

}  // namespace velkor
