#include "platform/script/lua_memory.h"

#include <lauxlib.h>
#include <lua.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

// Under AddressSanitizer a block in a free list, the part of a chunk not yet carved and the bytes
// of a block past its size are poisoned, so that a use after Lua dropped a block, or past its end,
// is still caught as it would be with malloc's blocks. Elsewhere the marks cost nothing.
#if defined(__SANITIZE_ADDRESS__)
#define VELKOR_POISONS
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELKOR_POISONS
#endif
#endif

#ifdef VELKOR_POISONS
extern "C" void __asan_poison_memory_region(const volatile void* start, size_t size);
extern "C" void __asan_unpoison_memory_region(const volatile void* start, size_t size);
#endif

namespace velkor {
namespace {

void Poison([[maybe_unused]] const void* start, [[maybe_unused]] size_t size) {
#ifdef VELKOR_POISONS
  __asan_poison_memory_region(start, size);
#endif
}

void Unpoison([[maybe_unused]] const void* start, [[maybe_unused]] size_t size) {
#ifdef VELKOR_POISONS
  __asan_unpoison_memory_region(start, size);
#endif
}

}  // namespace

LuaMemory::~LuaMemory() {
  for (void* chunk : chunks) {
    std::free(chunk);
  }
}

void* LuaMemory::Allocate(void* memory, void* block, size_t oldSize, size_t newSize) noexcept {
  LuaMemory& self = *static_cast<LuaMemory*>(memory);
  if (newSize == 0) {
    if (!block) return nullptr;
    if (oldSize > kLargest) {
      std::free(block);
    } else {
      self.Give(block, oldSize);
    }
    return nullptr;
  }
  if (!block) return newSize > kLargest ? std::malloc(newSize) : self.Take(newSize);
  return self.Resize(block, oldSize, newSize);
}

void* LuaMemory::Take(size_t size) noexcept {
  const size_t index = ClassOf(size);
  const size_t bytes = index * kGrain;
  FreeBlock* block = freeBlocks[index];
  if (block) {
    Unpoison(block, sizeof(FreeBlock));
    freeBlocks[index] = block->next;
  } else {
    if (static_cast<size_t>(chunkEnd - carved) < bytes && !AddChunk()) return nullptr;
    block = reinterpret_cast<FreeBlock*>(carved);
    carved += bytes;
  }
  Unpoison(block, size);
  Poison(reinterpret_cast<std::byte*>(block) + size, bytes - size);
  return block;
}

void LuaMemory::Give(void* block, size_t size) noexcept {
  const size_t index = ClassOf(size);
  Unpoison(block, sizeof(FreeBlock));
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = freeBlocks[index];
  freeBlocks[index] = freed;
  Poison(block, index * kGrain);
}

void* LuaMemory::Resize(void* block, size_t oldSize, size_t newSize) noexcept {
  const bool wasLarge = oldSize > kLargest;
  if (newSize > kLargest) {
    if (wasLarge) {
      void* moved = std::realloc(block, newSize);
      return moved || newSize > oldSize ? moved : block;
    }
    void* moved = std::malloc(newSize);
    if (!moved) return nullptr;
    std::memcpy(moved, block, oldSize);
    Give(block, oldSize);
    return moved;
  }

  if (!wasLarge && ClassOf(oldSize) == ClassOf(newSize)) {
    const size_t bytes = ClassOf(newSize) * kGrain;
    Unpoison(block, newSize);
    Poison(static_cast<std::byte*>(block) + newSize, bytes - newSize);
    return block;
  }
  void* moved = Take(newSize);
  if (!moved) {
    if (newSize > oldSize) return nullptr;
    // A smaller class's block fits in a larger one's, and Lua will give it back at its new size.
    return wasLarge ? Adopt(block) : block;
  }
  std::memcpy(moved, block, std::min(oldSize, newSize));
  if (wasLarge) {
    std::free(block);
  } else {
    Give(block, oldSize);
  }
  return moved;
}

void* LuaMemory::Adopt(void* block) noexcept {
  try {
    chunks.push_back(block);
  } catch (const std::bad_alloc&) {
  }
  return block;
}

bool LuaMemory::AddChunk() noexcept {
  // What is left of the newest chunk is a whole block of some class, since all are multiples of
  // the grain.
  if (chunkEnd != carved) Give(carved, chunkEnd - carved);
  carved = chunkEnd = nullptr;

  void* chunk = std::malloc(kChunkSize);
  if (!chunk) return false;
  try {
    chunks.push_back(chunk);
    if (chunks.size() == chunks.capacity()) chunks.reserve(2 * chunks.size());
  } catch (const std::bad_alloc&) {
    if (chunks.empty() || chunks.back() != chunk) {
      std::free(chunk);
      return false;
    }
  }
  carved = static_cast<std::byte*>(chunk);
  chunkEnd = carved + kChunkSize;
  Poison(chunk, kChunkSize);
  return true;
}

namespace {

enum class Warnings { Off, On, Continued };

/// The state's memory, and what its warning function keeps between calls.
struct StateHome : LuaMemory {
  Warnings warnings = Warnings::Off;
};

void WriteError(const char* text) {
  std::fputs(text, stderr);
  std::fflush(stderr);
}

int Panic(lua_State* lua) {
  const char* message = lua_tostring(lua, -1);
  std::fprintf(stderr, "PANIC: unprotected error in call to Lua API (%s)\n",
               message ? message : "error object is not a string");
  std::fflush(stderr);
  return 0;  // Lua then aborts.
}

/// Warnings are off until "@on" and after "@off", control messages of one piece; when on, each
/// goes to the standard error, its pieces on one line.
void Warn(void* home, const char* message, int isContinued) {
  Warnings& warnings = static_cast<StateHome*>(home)->warnings;
  if (warnings != Warnings::Continued && !isContinued && message[0] == '@') {
    if (std::strcmp(message + 1, "on") == 0) warnings = Warnings::On;
    if (std::strcmp(message + 1, "off") == 0) warnings = Warnings::Off;
    return;
  }
  if (warnings == Warnings::Off) return;
  if (warnings == Warnings::On) WriteError("Lua warning: ");
  WriteError(message);
  if (isContinued) {
    warnings = Warnings::Continued;
  } else {
    WriteError("\n");
    warnings = Warnings::On;
  }
}

}  // namespace

lua_State* NewLuaState() {
  auto* home = new (std::nothrow) StateHome;
  if (!home) return nullptr;
  lua_State* lua = lua_newstate(LuaMemory::Allocate, static_cast<LuaMemory*>(home));
  if (!lua) {
    delete home;
    return nullptr;
  }
  lua_atpanic(lua, Panic);
  lua_setwarnf(lua, Warn, home);
  return lua;
}

void CloseLuaState(lua_State* lua) {
  void* memory = nullptr;
  lua_getallocf(lua, &memory);
  lua_close(lua);
  delete static_cast<StateHome*>(static_cast<LuaMemory*>(memory));
}

}  // namespace velkor
