#include "net/net_types.h"

#include "net/http_component.h"
#include "net/socket_helper.h"
#include "platform/core/type_builder.h"
#include "platform/core/type_registry.h"

namespace velkor {

// Templates carry both; scripts reach them through LuaTools only.
void SocketHelper::Describe(TypeBuilder<SocketHelper>& type) {
  type.Base<Component>();
}
void HttpComponent::Describe(TypeBuilder<HttpComponent>& type) {
  type.Base<Component>();
}

void RegisterNetTypes(TypeRegistry& registry) {
  registry.Add<SocketHelper, HttpComponent>();
}

}  // namespace velkor
