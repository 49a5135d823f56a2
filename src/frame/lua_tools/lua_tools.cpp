/*
 * Describes `LuaTools` to the type system by running each theme's describing function on one
 * shared builder, and adds the class to the type registry.
 */
#include "frame/lua_tools/lua_tools.h"

#include "platform/core/type_builder.h"
#include "platform/core/type_registry.h"

namespace velkor {

void LuaTools::Describe(TypeBuilder<LuaTools>& type) {
  DescribeApp(type);
  DescribeInterface(type);
  DescribeSkeletons(type);
  DescribeTweens(type);
  DescribeAnimators(type);
  DescribeLooks(type);
  DescribeDevice(type);
  DescribeNetwork(type);
}

void RegisterLuaToolsTypes(TypeRegistry& registry) {
  registry.Add<LuaTools>();
}

}  // namespace velkor
