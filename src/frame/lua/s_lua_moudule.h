#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frame/lua/lua_net_queues.h"
#include "platform/script/script_value.h"

namespace velkor {

class LuaState;

/// The Lua host. It starts the machine over a few frames, serves chunks from the bundle "Lua", and
/// calls the scripts through their global tables "Net", "UI", "Event" and "Space3D". A Lua error or
/// a missing function is thrown to the caller; once it is closed, those calls do nothing.
class SLuaMoudule final : public Object, public LuaNetQueues {
 public:
  /// Both callbacks come from later `Update`s: `tick` with 0 first and 100 last, then `complete`.
  SLuaMoudule(std::function<void(int)> tick, std::function<void()> complete);
  ~SLuaMoudule() override;

  /// The chunk "ui/login" is the asset "login.bytes".
  static std::optional<std::string> LuaFileLoader(const std::string& fn);

  /// Once a frame: a step of the start-up, and later at most one item of each network queue. Items
  /// wait until `InitTable`.
  void Update();
  /// Runs the chunk, then the global function `main` if there is one.
  void RunLua(const std::string& name);
  void DoString(const std::string& source);
  void InitTable();
  /// Whether the scripts are in charge: after `InitTable`, and until `Close`.
  bool IsRunning() const { return isRunning; }
  /// Throws after `Close`.
  LuaState& State() const;
  void Close();

  /// Raises a script event: `Event.Call(type, name)`.
  void SendEvent(const std::string& type, const std::string& name) const;
  void UIStart(const ScriptValue& table) const;
  void UIHide() const;
  void SpaceStart(const ScriptValue& table) const;
  /// Of the table "AdventureIsland", which need not exist before the island does.
  void AddAdventureClick(int cellId) const;

 private:
  struct ScriptTable {
    const char* name;
    ScriptValue table;
  };

  void BindSomeTypes();
  void Deliver();
  template <class... Args>
  void Call(const ScriptTable& target, const char* function, const Args&... args) const;

  std::unique_ptr<LuaState> state;
  std::function<void(int)> tickHandler;
  std::function<void()> completeHandler;
  int progress = 0;  ///< The percentage that the next start-up step reaches.
  size_t boundTypes = 0;
  bool isRunning = false;

  ScriptTable net{"Net"};
  ScriptTable ui{"UI"};
  ScriptTable evt{"Event"};
  ScriptTable space3D{"Space3D"};
};

}  // namespace velkor
