/*
 * Splits the cost of a frame of 5,000 moving sprites into parts. One benchmark runs the full path
 * from script to finished picture, one repeats only the final draw call, and one runs only the
 * script, against the smallest bindings that will carry it. The scene's script and the one bound
 * by hand end in the same moving function, so their times can be set against each other.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <cstring>

#include "app/client_types.h"
#include "platform/core/type_registry.h"
#include "platform/host/window.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"
#include "platform/render/gl/gpu.h"
#include "platform/render/page_packer.h"
#include "platform/scene/device.h"
#include "platform/script/lua_state.h"

namespace velkor {
namespace {

constexpr int kSpritePixels = 16;
constexpr int kPictures = 8;
constexpr double kFrame = 1.0 / 60;

/// Ends the chunks below with the function that moves each sprite, as scripts do.
constexpr const char* kMove = R"(  return function()
    local sway = math.sin(Time.now) * 0.1
    for i = 1, #transforms do
      transforms[i].localPosition = Vector3(xs[i] + sway, ys[i], 0)
    end
  end
)";

/// Makes the camera and the sprites.
constexpr const char* kScene = R"(
  local pictures = ...
  local camera = SceneObject("Camera"):AddComponent(Camera)
  camera.orthographic = true
  camera.orthographicSize = 3.6
  camera.transform.position = Vector3(0, 0, -10)

  local transforms, xs, ys = {}, {}, {}
  for i = 1, 5000 do
    local renderer = SceneObject("Sprite"):AddComponent(SpriteRenderer)
    renderer.sprite = pictures[i % #pictures + 1]
    transforms[i], xs[i], ys[i] = renderer.transform, i % 100 * 0.124 - 6.2, i // 100 * 0.138 - 3.45
  end
)";

/// 5,000 sprites of one atlas page, in a window off screen.
struct SpriteScene {
  // The order matters: types are registered before they are bound to Lua, and bound before the
  // script that names them runs.
  SpriteScene() {
    RegisterClientTypes(World::Get<TypeRegistry>());
    lua.BindAll(World::Get<TypeRegistry>());
    World::Get<Drawing>().Start(Drawing::Mode::EveryFrame);

    PagePacker packer;
    std::vector<Ref<Sprite>> pictures;
    for (Sprite& sprite : sprites) {
      const auto paint = [](std::span<Color32> pixels) {
        // An alpha below 255 makes the pictures translucent.
        std::ranges::fill(pixels, Color32{.a = 200});
      };
      packer.Add(std::make_unique<Texture>(kSpritePixels, kSpritePixels, paint), sprite);
      pictures.push_back(sprite);
    }
    // Held by the scene so that the page textures live as long as the sprites that show them.
    pages = packer.Pack();
    // The two pieces form one chunk, so the moving function keeps the first piece's local tables
    // as upvalues. The pictures arrive as the chunk's `...`, and the call returns that function.
    move = lua.Compile(std::string(kScene) + kMove, "sprites").Call<ScriptValue>(pictures);
    // Takes the one-off costs of a first frame out of the timing.
    RunFrame();
  }

  void RunFrame() {
    move.Call();
    world.Step(kFrame);
    // Waits for the graphics card, whose work would otherwise go on after the clock has stopped.
    glFinish();
  }

  // Members are destroyed in reverse order: the script function goes before its Lua state, and the
  // textures before the window they were made under.
  Window window{Window::Kind::OffScreen, Device().width, Device().height};
  World world;
  LuaState lua;
  Sprite sprites[kPictures];
  std::vector<std::unique_ptr<Texture>> pages;
  ScriptValue move;
};

void WholeFrame(benchmark::State& state) {
  SpriteScene scene;
  for (auto _ : state) {
    scene.RunFrame();
  }
  state.counters["draw_calls"] = World::Get<Drawing>().DrawCalls();
}

/// The scene's last frame has left its quads and all its state on the graphics card.
void OneBuffer(benchmark::State& state) {
  SpriteScene scene;
  DrawList list;
  // Listed again only to learn the viewport and the number of indices; nothing from this list is
  // uploaded.
  DrawOrder().ListScene(*Camera::All().front(), list);
  for (auto _ : state) {
    World::Get<Drawing>().GetGpu()->Clear(nullptr, list.GetView().viewport, kBlack);
    glDepthMask(GL_FALSE);
    // With an element buffer bound, the null pointer means an offset of 0 into it.
    glDrawElements(GL_TRIANGLES, list.Indices().size(), GL_UNSIGNED_INT, nullptr);
    glFinish();
  }
  state.counters["draw_calls"] = 1;
}

/// The scene's moving over the least that Lua itself needs: `Vector3` makes a bare userdata of
/// three floats and a transform's `__newindex` copies them. What this costs is the interpreter's
/// share of `Sprites/scene`, which no binding can go below.
constexpr const char* kLoopByHand = R"(
  local transforms, xs, ys = {}, {}, {}
  for i = 1, 5000 do
    transforms[i], xs[i], ys[i] = NewTransform(), i % 100 * 0.124 - 6.2, i // 100 * 0.138 - 3.45
  end
)";

constexpr const char* kVectorByHand = "vector by hand";
constexpr const char* kTransformByHand = "transform by hand";

int NewVectorByHand(lua_State* lua) {
  float* xyz = static_cast<float*>(lua_newuserdatauv(lua, 3 * sizeof(float), 0));
  for (int i = 0; i < 3; ++i) {
    // Converts without raising an error: an argument that is not a number becomes 0.
    xyz[i] = static_cast<float>(lua_tonumberx(lua, i + 1, nullptr));
  }
  luaL_setmetatable(lua, kVectorByHand);
  return 1;
}

int NewTransformByHand(lua_State* lua) {
  // Lua leaves the memory of new userdata uninitialised.
  std::memset(lua_newuserdatauv(lua, 3 * sizeof(float), 0), 0, 3 * sizeof(float));
  luaL_setmetatable(lua, kTransformByHand);
  return 1;
}

/// Takes only `localPosition`, the interned string that is its upvalue.
int SetByHand(lua_State* lua) {
  // `__newindex` receives the object, the key and the value as arguments 1 to 3. Comparing
  // interned strings comes down to comparing pointers.
  if (!lua_rawequal(lua, 2, lua_upvalueindex(1))) return luaL_error(lua, "no such member");
  std::memcpy(lua_touserdata(lua, 1), luaL_checkudata(lua, 3, kVectorByHand), 3 * sizeof(float));
  return 0;
}

void LoopByHand(benchmark::State& state) {
  lua_State* lua = luaL_newstate();
  luaL_openlibs(lua);
  luaL_newmetatable(lua, kVectorByHand);
  luaL_newmetatable(lua, kTransformByHand);
  lua_pushliteral(lua, "localPosition");
  lua_pushcclosure(lua, SetByHand, 1);
  lua_setfield(lua, -2, "__newindex");
  // Empties the stack so that the function returned by the chunk lands at index 1, where the timed
  // loop expects it.
  lua_settop(lua, 0);
  lua_register(lua, "Vector3", NewVectorByHand);
  lua_register(lua, "NewTransform", NewTransformByHand);
  lua_createtable(lua, 0, 1);
  // A clock that stands still is enough: the sway is then about 0.048 in every call, but the work
  // is the same.
  lua_pushnumber(lua, 0.5);
  lua_setfield(lua, -2, "now");
  lua_setglobal(lua, "Time");
  if (luaL_loadstring(lua, (std::string(kLoopByHand) + kMove).c_str()) != LUA_OK ||
      lua_pcall(lua, 0, 1, 0) != LUA_OK) {
    // After this the loop runs no iterations, and the state is still closed below.
    state.SkipWithError(lua_tostring(lua, -1));
  }
  for (auto _ : state) {
    lua_pushvalue(lua, 1);
    lua_call(lua, 0, 0);
  }
  lua_close(lua);
}

// Waiting for the graphics card takes little processor time, so the two drawing benchmarks go by
// the wall clock.
BENCHMARK(WholeFrame)->Name("Sprites/scene")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OneBuffer)->Name("Sprites/one_buffer")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoopByHand)->Name("Sprites/lua_by_hand")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor
