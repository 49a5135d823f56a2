/*
 * Runs short Lua scripts to settle which library functions a script may reach and how the rest are
 * refused. Tables of one-line scripts go through the fixture's single LuaState, so a global set by
 * one chunk is visible to later ones. Refusals are checked by message, since a script's author has
 * only that to go by. A chunk compiled as trusted gets more, and the last test checks that this
 * does not leak into ordinary ones.
 */
#include "platform/script/lua_state.h"

#include <gmock/gmock.h>

#include "tests/support/world_test.h"

namespace velkor {
namespace {

class ScriptLibraries : public WorldTest {
 protected:
  ScriptLibraries() {
    // Knows a single module; nullopt for other names is what turns require('io') into "module 'io'
    // not found".
    lua.SetLoader([](const std::string& name) -> std::optional<std::string> {
      if (name == "chart") return "return {depth = 7}";
      return std::nullopt;
    });
  }

  LuaState lua;
};

TEST_F(ScriptLibraries, TheLanguageAndItsClockStay) {
  // Some checks lean on fine points of Lua. pcall(error) yields false and a nil error value, hence
  // a count of 2. A reader function that returns nothing gives load an empty chunk, which still
  // compiles. rawget bypasses metamethods, so it finds nil for io, where a plain read raises the
  // error expected in the next test.
  for (const char* check : {
           "return string.format('%03d', 7) == '007' and ('ab'):rep(2) == 'abab'",
           "return table.concat({1, 2}, ',') == '1,2' and math.floor(2.5) == 2",
           "return utf8.char(0x6d77) == '海' and coroutine.wrap(function() coroutine.yield(4) "
           "end)() == 4",
           "return os.time{year = 2020, month = 1, day = 1, hour = 12} > 0 and os.clock() >= 0",
           "return os.date('!%Y', 0) == '1970' and os.difftime(5, 2) == 3",
           "return debug.traceback('sunk'):find('^sunk\\nstack traceback') ~= nil",
           "return load('return 1 + 1')() == 2 and load('return x', 'n', 't', {x = 5})() == 5",
           "y = 3; return load('return y', 'chunk')() == 3 and load(function() end) ~= nil",
           "return require('chart').depth == 7 and package.loaded.chart.depth == 7",
           "return select('#', pcall(error)) == 2 and collectgarbage('count') > 0",
           "return undefinedGlobal == nil and rawget(_G, 'io') == nil and rawget(os, 'exit') == "
           "nil",
       }) {
    EXPECT_TRUE(lua.Run(check).As<bool>()) << check;
  }
}

TEST_F(ScriptLibraries, WhatReachesTheDeviceIsALuaErrorThatNamesIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"io.open('/etc/passwd')", "text:1: io is not available to scripts"},
      {"return io", "io is not available to scripts"},
      {"dofile('/etc/passwd')", "dofile is not available to scripts"},
      {"loadfile('/etc/passwd')", "loadfile is not available to scripts"},
      {"os.execute('true')", "os.execute is not available to scripts"},
      {"os.remove('/tmp/x')", "os.remove is not available to scripts"},
      {"os.getenv('HOME')", "os.getenv is not available to scripts"},
      {"package.loaded.os.rename('a', 'b')", "os.rename is not available to scripts"},
      {"package.loadlib('libc.so.6', 'system')", "package.loadlib is not available to scripts"},
      {"return package.cpath", "package.cpath is not available to scripts"},
      {"return package.searchpath('x', '?')", "package.searchpath is not available to scripts"},
      {"debug.getregistry()", "debug.getregistry is not available to scripts"},
      {"debug.setmetatable(1, nil)", "debug.setmetatable is not available to scripts"},
      {"require('debug').sethook(print, 'l')", "debug.sethook is not available to scripts"},
      {"require('io')", "module 'io' not found"},
      {"assert(load(string.dump(function() end)))", "attempt to load a binary chunk"},
      {"assert(load(string.dump(function() end), 'x', 'b'))", "attempt to load a binary chunk"},
  };
  for (const auto& [script, message] : cases) {
    // An ordinary name for the binding, as not every compiler lets a lambda capture a structured
    // binding.
    const auto& source = script;
    EXPECT_THAT([&] { lua.Run(source); }, Fails(message)) << source;
    // The same script once more from inside Lua, where pcall must be able to catch the refusal.
    // {:?} quotes and escapes the script into a string literal, and the outer parentheses cut
    // pcall's results down to its first, the success flag.
    EXPECT_FALSE(lua.Run(fmt::format("return (pcall(load({:?})))", source)).As<bool>()) << source;
  }
}

TEST_F(ScriptLibraries, BinaryChunksAreRefusedFromCppAndFromTheLoaderToo) {
  const std::string binary =
      lua.Run("return string.dump(function() return 1 end)").As<std::string>();
  EXPECT_THAT([&] { lua.Run(binary); }, Fails("attempt to load a binary chunk"));
  // Hands out the binary for whatever name is asked, by reference, so the string has to outlive
  // the last require.
  lua.SetLoader([&](const std::string&) { return binary; });
  EXPECT_THAT([&] { lua.Run("require 'compiled'"); }, Fails("attempt to load a binary chunk"));
}

TEST_F(ScriptLibraries, WithoutALoaderRequireFindsOnlyPreloadedModules) {
  LuaState bare;
  EXPECT_THAT([&] { bare.Run("require 'string_extra'"); },
              Fails("module 'string_extra' not found"));
  // package.preload is consulted without a loader, so a script can still supply modules itself.
  EXPECT_EQ(
      bare.Run("package.preload.kit = function() return 5 end; return require 'kit'").As<int>(), 5);
}

TEST_F(ScriptLibraries, OnlyATrustedChunkSeesTheDevicesLibraries) {
  setenv("VELKOR_TRUSTED_PROBE", "harbour", 1);
  // Both names land in the globals that ordinary scripts read. Probe, however, keeps the libraries
  // of the chunk that defined it: called from an untrusted script, it still reaches os.getenv.
  lua.CompileTrusted(R"(
    function Probe() return os.getenv('VELKOR_TRUSTED_PROBE') end
    opened = io.type(io.stdout) == 'file' and os.date('!%Y', 0) == '1970')",
                     "tool")
      .Call();
  EXPECT_TRUE(lua.Run("return opened").As<bool>());
  EXPECT_EQ(lua.Run("return Probe()").As<std::string>(), "harbour");

  // Run after the trusted chunk, to show that it has not opened these libraries to ordinary
  // scripts.
  const std::pair<const char*, const char*> cases[] = {
      {"return io.stdout", "io is not available to scripts"},
      {"return os.getenv('VELKOR_TRUSTED_PROBE')", "os.getenv is not available to scripts"},
      {"return package.loaded.os.exit", "os.exit is not available to scripts"},
  };
  for (const auto& [script, message] : cases) {
    const auto& source = script;
    EXPECT_THAT([&] { lua.Run(source); }, Fails(message)) << source;
  }
  // Trust has its limits: dofile stays refused.
  EXPECT_THAT([&] { lua.CompileTrusted("dofile('/etc/passwd')", "tool").Call(); },
              Fails("dofile is not available"));
}

}  // namespace
}  // namespace velkor
