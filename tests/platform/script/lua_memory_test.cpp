/*
 * Tests the pooled allocator behind Lua, first by direct calls and then through real Lua states.
 * The direct tests fill blocks with a pattern that depends on the block, and later check it to
 * find overlaps, lost bytes and bad copies. Counts of chunks show that freed memory is used again.
 * The Lua tests cover requests that cannot be met, the survival of many strings and tables across
 * collections, and the output of warnings.
 */
#include "platform/script/lua_memory.h"

#include <gmock/gmock.h>
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <algorithm>
#include <random>

#include "platform/script/lua_state.h"
#include "tests/support/world_test.h"

#if defined(__SANITIZE_ADDRESS__)
#define UNDER_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ADDRESS_SANITIZER
#endif
#endif

#ifdef UNDER_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>

// A block that cannot be had must come back as null here, as it does from the system's malloc,
// rather than end the program, so that the tests can see what the allocator and Lua make of it.
extern "C" const char* __asan_default_options() {
  return "allocator_may_return_null=1";
}
#endif

namespace velkor {
namespace {

/// Far more than the address space: no malloc can give it.
constexpr size_t kImpossible = size_t{1} << 50;
constexpr size_t kTag = 5;  // What Lua passes as the old size of a new table.

// The caller keeps the size, because the allocator has to be told the old one on each resize and
// release.
struct Block {
  std::byte* bytes;
  size_t size;
};

std::byte PatternAt(size_t offset, size_t seed) {
  // 251 is prime, so the pattern repeats only every 251 bytes and a copy shifted by less is
  // noticed. With seed 1, offsets 0, 1 and 2 give 7, 138 and 18.
  return static_cast<std::byte>((offset * 131 + seed * 7) % 251);
}

void Fill(const Block& block, size_t seed) {
  for (size_t i = 0; i < block.size; ++i) {
    block.bytes[i] = PatternAt(i, seed);
  }
}

/// The first `count` bytes still hold the block's pattern.
bool Holds(const Block& block, size_t count, size_t seed) {
  for (size_t i = 0; i < count; ++i) {
    if (block.bytes[i] != PatternAt(i, seed)) return false;
  }
  return true;
}

class PooledMemory : public testing::Test {
 protected:
  Block New(size_t size) {
    // With a null block the third argument is a kind of object, not a size, and must not be taken
    // for 5 old bytes.
    return {static_cast<std::byte*>(LuaMemory::Allocate(&memory, nullptr, kTag, size)), size};
  }
  // On failure the result has null bytes and the old block still belongs to the caller; on success
  // the old one must not be used again.
  Block Resize(const Block& block, size_t size) {
    return {static_cast<std::byte*>(LuaMemory::Allocate(&memory, block.bytes, block.size, size)),
            size};
  }
  void Drop(const Block& block) {
    // A new size of 0 releases the block, and Lua expects null in return.
    EXPECT_EQ(LuaMemory::Allocate(&memory, block.bytes, block.size, 0), nullptr);
  }

  LuaMemory memory;
};

TEST_F(PooledMemory, WavesOfEverySizeStopTakingChunksAfterTheFirst) {
  // The fixed seed makes the order of release the same in each run.
  std::mt19937 random(7);
  std::vector<size_t> chunksAfterWave;
  for (int wave = 0; wave < 8; ++wave) {
    std::vector<Block> blocks;
    // Goes 16 bytes past `kLargest`, so that larger blocks are mixed in with the pooled ones.
    for (size_t size = 1; size <= LuaMemory::kLargest + 16; size += 5) {
      for (int copy = 0; copy < 300; ++copy) {
        blocks.push_back(New(size));
        ASSERT_NE(blocks.back().bytes, nullptr);
        // The seed is the count after the push, that is the index plus one, which is why the check
        // below uses i + 1.
        Fill(blocks.back(), blocks.size());
      }
    }
    // No two blocks overlap: each still holds what was written into it last.
    for (size_t i = 0; i < blocks.size(); ++i) {
      ASSERT_TRUE(Holds(blocks[i], blocks[i].size, i + 1)) << "block " << i << " of wave " << wave;
    }
    std::ranges::shuffle(blocks, random);
    for (const Block& block : blocks) {
      Drop(block);
    }
    chunksAfterWave.push_back(memory.Chunks());
  }
  // One chunk would prove little, so the first wave must need several; the later waves must then
  // manage with the same number.
  EXPECT_GT(chunksAfterWave.front(), 1u);
  EXPECT_THAT(chunksAfterWave, testing::Each(chunksAfterWave.front()));
}

TEST_F(PooledMemory, BlocksThatGrowAndShrinkThroughTheClassesStopTakingChunks) {
  std::vector<size_t> chunksAfterWave;
  for (int wave = 0; wave < 6; ++wave) {
    std::vector<Block> blocks;
    for (int i = 0; i < 2000; ++i) {
      blocks.push_back(New(1 + i % 24));
      Fill(blocks.back(), i);
    }
    for (size_t size : {40, 100, 255, 256, 257, 600, 200, 16, 3}) {
      for (size_t i = 0; i < blocks.size(); ++i) {
        // Taken before the resize overwrites the old size: only the bytes common to both sizes
        // have to survive.
        const size_t kept = std::min(blocks[i].size, size);
        blocks[i] = Resize(blocks[i], size);
        ASSERT_TRUE(Holds(blocks[i], kept, i)) << "to " << size << " bytes in wave " << wave;
        // The same seed extends the pattern over the bytes gained, ready for the next size.
        Fill(blocks[i], i);
      }
    }
    for (const Block& block : blocks) {
      Drop(block);
    }
    chunksAfterWave.push_back(memory.Chunks());
  }
  EXPECT_THAT(chunksAfterWave, testing::Each(chunksAfterWave.front()));
}

TEST_F(PooledMemory, AResizedBlockKeepsTheBytesOfTheSmallerSize) {
  const std::pair<size_t, size_t> cases[] = {
      {1, 2},     {17, 32},   {32, 17},   {8, 200},   {200, 8},    {100, 101},
      {256, 257}, {257, 256}, {40, 1000}, {1000, 40}, {300, 5000}, {5000, 300},
  };
  for (const auto& [from, to] : cases) {
    const Block block = New(from);
    Fill(block, from);
    const Block resized = Resize(block, to);
    ASSERT_NE(resized.bytes, nullptr);
    EXPECT_TRUE(Holds(resized, std::min(from, to), from)) << from << " to " << to << " bytes";
    Fill(resized, to);  // The whole of the new size is the block's.
    Drop(resized);
  }
}

TEST_F(PooledMemory, OnlyABlockThatCannotBeHadIsRefused) {
  EXPECT_EQ(New(kImpossible).bytes, nullptr);
  for (size_t size : {24, 1000}) {
    const Block block = New(size);
    Fill(block, size);
    // As with realloc, a refused resize leaves the old block valid, so it is dropped below with
    // its old size.
    EXPECT_EQ(Resize(block, kImpossible).bytes, nullptr);
    EXPECT_TRUE(Holds(block, size, size)) << size;  // It is still the block's own.
    Drop(block);
  }
}

#ifdef UNDER_ADDRESS_SANITIZER
TEST_F(PooledMemory, TheSanitizerSeesOnlyTheBytesAskedForAsInUse) {
  const Block block = New(20);
  // Null here means that none of the 20 bytes is poisoned.
  EXPECT_EQ(__asan_region_is_poisoned(block.bytes, 20), nullptr);
  EXPECT_TRUE(__asan_address_is_poisoned(block.bytes + 20));  // The rest of its class's 32.
  EXPECT_TRUE(__asan_address_is_poisoned(block.bytes + 32));  // Not yet carved.
  Drop(block);
  EXPECT_TRUE(__asan_address_is_poisoned(block.bytes));
  // 24 bytes fall in the same class of 32 as 20 did, so the block just dropped is handed out
  // again, now with four more bytes open.
  const Block again = New(24);
  ASSERT_EQ(again.bytes, block.bytes);
  EXPECT_EQ(__asan_region_is_poisoned(again.bytes, 24), nullptr);
  EXPECT_TRUE(__asan_address_is_poisoned(again.bytes + 24));
  Drop(again);
}
#endif

using PooledState = WorldTest;

int NewHugeUserdata(lua_State* lua) {
  // Raises a Lua error instead of returning, so the line below is not reached.
  lua_newuserdatauv(lua, kImpossible, 0);
  return 1;
}

int NewHugeBuffer(lua_State* lua) {
  luaL_Buffer buffer;
  // Far beyond the buffer's built-in space, so the library asks the allocator for a separate
  // block.
  luaL_buffinitsize(lua, &buffer, kImpossible);
  return 0;
}

TEST(PooledLuaState, ABlockThatCannotBeHadIsNotEnoughMemoryToLua) {
  // Lua's own objects, after a full collection, and the auxiliary library's buffers.
  for (const lua_CFunction function : {NewHugeUserdata, NewHugeBuffer}) {
    lua_State* lua = NewLuaState();
    ASSERT_NE(lua, nullptr);
    luaL_openlibs(lua);
    lua_pushcfunction(lua, function);
    // The protected call catches the error; outside one, Lua would end the program.
    EXPECT_NE(lua_pcall(lua, 0, 0, 0), LUA_OK);
    EXPECT_STREQ(lua_tostring(lua, -1), "not enough memory");
    // The state has to remain usable after the refusal.
    ASSERT_EQ(luaL_dostring(lua, "return ('ab'):rep(3)"), LUA_OK);
    EXPECT_STREQ(lua_tostring(lua, -1), "ababab");
    CloseLuaState(lua);
  }
}

TEST_F(PooledState, StringsAndTablesOfEverySizeOutliveTheCollector) {
  LuaState lua;
  // Sizes run from 0 to 699. For i = 1 in round 1 the size is 38, which makes 38 letters B, 38
  // list entries and 12 named keys. At the end of each round every third entry is emptied, so
  // blocks are freed between live ones and filled again in the next round. The first mismatch
  // returns false.
  EXPECT_TRUE(lua.Run(R"(
    local kept = {}
    for round = 1, 4 do
      for i = 1, 3000 do
        local size = (i * 37 + round) % 700
        local t = {}
        for j = 1, size % 90 do t[j] = j * round end
        for j = 1, size % 13 do t['k' .. j] = j end
        kept[i] = {text = string.rep(string.char(65 + i % 26), size), list = t, size = size}
      end
      collectgarbage()
      for i = 1, 3000 do
        local k, size = kept[i], kept[i].size
        if #k.text ~= size or k.text ~= string.rep(string.char(65 + i % 26), size) then
          return false
        end
        for j = 1, size % 90 do
          if k.list[j] ~= j * round then return false end
        end
        for j = 1, size % 13 do
          if k.list['k' .. j] ~= j then return false end
        end
        if i % 3 == 0 then kept[i] = {size = 0, text = '', list = {}} end
      end
    end
    return true
  )")
                  .As<bool>());
}

TEST_F(PooledState, WarningsGoToTheStandardErrorOnceTurnedOn) {
  // Warnings start switched off. A message of a single piece that begins with @ is a command, and
  // an unknown one is ignored. Once they are on, '@on' followed by more pieces is plain text;
  // while they are off, a last piece '@on' still switches them on.
  const std::pair<const char*, const char*> cases[] = {
      {"warn('unheard')", ""},
      {"warn('@on') warn('heard')", "Lua warning: heard\n"},
      {"warn('@on') warn('in ', 'pieces') warn('again')",
       "Lua warning: in pieces\nLua warning: again\n"},
      {"warn('@on') warn('@off') warn('unheard')", ""},
      {"warn('@on') warn('@unknown') warn('@on', 'is text')", "Lua warning: @onis text\n"},
      {"warn('so ', '@on') warn('heard')", "Lua warning: heard\n"},
  };
  for (const auto& [script, heard] : cases) {
    // Each case gets a new state, since the switch would otherwise carry over to the next.
    LuaState lua;
    testing::internal::CaptureStderr();
    lua.Run(script);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), heard) << script;
  }
}

}  // namespace
}  // namespace velkor
