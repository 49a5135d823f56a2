#pragma once

#include <functional>
#include <vector>

#include "frame/boot/delay_call.h"
#include "platform/scene/component.h"
#include "platform/script/script_value.h"

namespace velkor {

/// Ties a Lua table to a scene object. A script adds the component, and calls `SetData` before its
/// first frame.
class LuaTableComponent : public Component {
 public:
  static void Describe(TypeBuilder<LuaTableComponent>& type);

  /// If the table has an "Update" now, that is called every tenth frame.
  void SetData(ScriptValue table);
  /// Calls one of the table's functions with the table and then `args`.
  ScriptValue CallLua(const std::string& func, const std::vector<ScriptValue>& args = {}) const;

 protected:
  void OnFrame() override;
  void OnDestroy() override { luaTable = {}; }

  ScriptValue luaTable;

 private:
  bool enableUpdate = false;
};

/// An interface panel. It fills its parent within the screen's safe sides, and announces its table
/// to `UI.StartUI`.
class LuaUIComponent : public LuaTableComponent {
 public:
  static void Describe(TypeBuilder<LuaUIComponent>& type);

  /// After `time` seconds of engine time. A function that fails is tried again in the next frame.
  void DelayCall(float time, std::function<void()> luaFunction);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  std::vector<velkor::DelayCall> listDelayCall;
};

/// A space, such as the port. It announces its table to `Space3D.StartSpace`.
class LuaSpaceComponent : public LuaTableComponent {
 public:
  static void Describe(TypeBuilder<LuaSpaceComponent>& type);

  /// Only the latest function is kept, and it runs at the earliest time asked for that is still to
  /// come.
  void DelayCall(float time, std::function<void()> luaFunction);

 private:
  void OnStart() override;
  void DoDelayCall();

  std::function<void()> pendingFunction;
};

}  // namespace velkor
