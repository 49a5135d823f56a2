/*
 * Runs the scripts in a Lua state it owns and passes engine and network events to their global
 * tables. Update first spends three calls on BindSomeTypes; after that it delivers from the
 * queues, provided InitTable has looked up the tables. InitTable must therefore follow the chunk
 * that defines them. Close detaches from the network before it drops the state, and Update does
 * nothing afterwards.
 */
#include "frame/lua/s_lua_moudule.h"

#include "frame/load/load_tools.h"
#include "platform/core/text.h"
#include "platform/core/type_registry.h"
#include "platform/scene/world.h"
#include "platform/script/lua_state.h"

namespace velkor {
namespace {

constexpr char kChunkBundle[] = "Lua";
/// A table of the scripts. The component of the same name leaves the global to them.
constexpr const char* kIslandTable = "AdventureIsland";

constexpr int kFullProgress = 100;
constexpr int kProgressPerFrame = 50;

}  // namespace

SLuaMoudule::SLuaMoudule(std::function<void(int)> tick, std::function<void()> complete)
    : state(std::make_unique<LuaState>()),
      tickHandler(std::move(tick)),
      completeHandler(std::move(complete)) {
  state->SetLoader(LuaFileLoader);
}

SLuaMoudule::~SLuaMoudule() {
  Close();
}

std::optional<std::string> SLuaMoudule::LuaFileLoader(const std::string& fn) {
  // Folders are dropped, so chunks in different folders need different file names. Without a
  // slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
  const std::string name = fn.substr(fn.rfind('/') + 1) + ".bytes";
  const Ref<TextAsset> chunk = LoadTools::LoadTextAsset(kChunkBundle, name);
  if (!chunk) return std::nullopt;
  return std::string(WithoutByteOrderMark(chunk->text));
}

void SLuaMoudule::Update() {
  if (state && progress <= kFullProgress) return BindSomeTypes();
  if (isRunning) Deliver();
}

void SLuaMoudule::BindSomeTypes() {
  // `progress` runs through 0, 50 and 100 and ends at 150, which stops the start-up in Update.
  // With 7 types, the steps get as far as 0, then 3 (7 * 50 / 100, rounded down), then 7.
  const int reached = std::exchange(progress, progress + kProgressPerFrame);
  const std::vector<const TypeInfo*>& types = World::Get<TypeRegistry>().All();
  for (; boundTypes < types.size() * reached / kFullProgress; ++boundTypes) {
    if (types[boundTypes]->name != kIslandTable) state->Bind(*types[boundTypes]);
  }

  if (tickHandler) tickHandler(reached);
  if (reached < kFullProgress) return;
  if (const auto complete = std::exchange(completeHandler, nullptr)) complete();
}

void SLuaMoudule::Deliver() {
  // The lock is held only while an item is taken, so network threads can append while Lua runs. No
  // order is kept between the queues. An item has left its queue before the call, so if Lua
  // throws, it is not delivered again, and the queues below wait for the next Update.
  if (const auto text = Take(listReceive)) Call(net, "ReceiveSocket", *text);
  if (const auto code = Take(listState)) Call(net, "SocketStateChanged", *code);
  if (const auto info = Take(listError))
    Call(net, "Error", info->errorCode, info->error, info->data);
  if (const auto text = Take(listSocketError)) Call(net, "SocketError", *text);
  if (const auto line = Take(listPvpSocket)) Call(net, "ReceivePvpSocket", *line);
}

void SLuaMoudule::RunLua(const std::string& name) {
  const std::optional<std::string> source = LuaFileLoader(name);
  if (!source) throw Error("the bundle \"{}\" has no chunk \"{}\"", kChunkBundle, name);
  State().Run(*source, name);
  if (const ScriptValue main = State().Global("main")) main.Call();
}

void SLuaMoudule::DoString(const std::string& source) {
  State().Run(source);
}

void SLuaMoudule::InitTable() {
  for (ScriptTable* bound : {&net, &ui, &evt, &space3D}) {
    // Looked up once: if a script later assigns a new table to the global, the calls still go to
    // the old one until InitTable runs again.
    bound->table = State().Global(bound->name);
  }
  isRunning = true;
}

LuaState& SLuaMoudule::State() const {
  if (!state) throw Error("the Lua host is closed");
  return *state;
}

void SLuaMoudule::Close() {
  isRunning = false;
  StopListening();
  state.reset();
}

void SLuaMoudule::SendEvent(const std::string& type, const std::string& name) const {
  Call(evt, "Call", type, name);
}

void SLuaMoudule::UIStart(const ScriptValue& table) const {
  Call(ui, "StartUI", table);
}
void SLuaMoudule::AddAdventureClick(int cellId) const {
  Call({kIslandTable, State().Global(kIslandTable)}, "AddAdventureClick", cellId);
}

void SLuaMoudule::UIHide() const {
  Call(ui, "UIHide");
}
void SLuaMoudule::SpaceStart(const ScriptValue& table) const {
  Call(space3D, "StartSpace", table);
}

template <class... Args>
void SLuaMoudule::Call(const ScriptTable& target, const char* function, const Args&... args) const {
  if (!state) return;
  const ScriptValue callee = target.table[function];
  if (!callee) throw Error("the scripts define no {}.{}", target.name, function);
  callee.Call(args...);
}

}  // namespace velkor
