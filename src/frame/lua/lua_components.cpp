/*
 * Lets Lua tables act as components: SetData takes the table, CallLua runs its functions, and the
 * OnStart of a panel or a space announces it to the Lua host, so it must be set by then. Both
 * kinds add delayed calls: a panel checks a list in each frame, while a space keeps one pending
 * function and relies on CallLater.
 */
#include "frame/lua/lua_components.h"

#include "frame/boot/app_boot.h"
#include "frame/lua/s_lua_moudule.h"
#include "platform/core/type_builder.h"
#include "platform/scene/device.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

constexpr char kUpdateFunction[] = "Update";
constexpr int kFramesPerUpdate = 10;

}  // namespace

void LuaTableComponent::Describe(TypeBuilder<LuaTableComponent>& type) {
  type.Base<Component>().Method<&LuaTableComponent::SetData>("SetData", Scripted);
}

void LuaTableComponent::SetData(ScriptValue table) {
  enableUpdate = static_cast<bool>(table[kUpdateFunction]);
  luaTable = std::move(table);
}

ScriptValue LuaTableComponent::CallLua(const std::string& func,
                                       const std::vector<ScriptValue>& args) const {
  // The table goes first, as with a colon call in Lua, so the function receives it as `self`.
  std::vector<ValueView> arguments{ViewOf(luaTable)};
  for (const ScriptValue& argument : args) {
    arguments.push_back(ViewOf(argument));
  }
  ScriptValue result;
  luaTable[func].Invoke(arguments, ViewOf(result));
  return result;
}

void LuaTableComponent::OnFrame() {
  // The frame count is common to all components, so their updates fall in the same frames: 10, 20,
  // 30.
  if (enableUpdate && luaTable && Time::FrameCount() % kFramesPerUpdate == 0) {
    CallLua(kUpdateFunction);
  }
}

void LuaUIComponent::Describe(TypeBuilder<LuaUIComponent>& type) {
  type.Base<LuaTableComponent>().Method<&LuaUIComponent::DelayCall>("DelayCall", Scripted);
}

void LuaUIComponent::DelayCall(float time, std::function<void()> luaFunction) {
  if (!luaFunction) return;
  listDelayCall.push_back({.action = std::move(luaFunction), .time = Time::Now() + time});
}

void LuaUIComponent::OnWake() {
  RectTransform* rect = GetTransform().AsRect();
  if (!rect) return;
  const Device& device = World::Get<Device>();
  rect->SetOffsetMin({device.insetMin.x, 0});
  rect->SetOffsetMax({-device.insetMax.x, 0});
}

void LuaUIComponent::OnStart() {
  AppBoot::instance->slua->UIStart(luaTable);
}

void LuaUIComponent::OnFrame() {
  LuaTableComponent::OnFrame();
  // Backwards, so that erasing an entry shifts only those already visited, and an entry added by
  // an action waits for the next frame. Of two due calls, the one added later runs first.
  for (size_t index = listDelayCall.size(); index-- > 0;) {
    if (!listDelayCall[index].IsDue(Time::Now())) continue;
    // A copy, because the action may add to the list.
    const std::function<void()> action = listDelayCall[index].action;
    action();
    listDelayCall.erase(listDelayCall.begin() + index);
  }
}

void LuaSpaceComponent::Describe(TypeBuilder<LuaSpaceComponent>& type) {
  type.Base<LuaTableComponent>()
      .Method<&LuaSpaceComponent::DelayCall>("DelayCall", Scripted)
      .Method<&LuaSpaceComponent::DoDelayCall>("DoDelayCall", Named);
}

void LuaSpaceComponent::DelayCall(float time, std::function<void()> luaFunction) {
  // After DelayCall(5, f) and then DelayCall(2, g), g runs at 2 seconds and the call at 5 finds
  // nothing to do.
  pendingFunction = std::move(luaFunction);
  CallLater("DoDelayCall", time);
}

void LuaSpaceComponent::OnStart() {
  AppBoot::instance->slua->SpaceStart(luaTable);
}

void LuaSpaceComponent::DoDelayCall() {
  // Emptied before the call, so that the function can ask for another delay without losing it.
  if (const auto function = std::exchange(pendingFunction, nullptr)) function();
}

}  // namespace velkor
