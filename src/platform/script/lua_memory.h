#pragma once

#include <cstddef>
#include <vector>

struct lua_State;

namespace velkor {

/// The memory of one Lua state. A script makes and drops small blocks all the time, a `Vector3`
/// for every position it sets, so blocks of up to `kLargest` bytes come from free lists, one for
/// each multiple of `kGrain`, carved from chunks that the state keeps until it closes; larger
/// blocks go to malloc. A block that is dropped waits in its list for the next of its size, so
/// the chunks grow to the most that was ever held of each size, not with the blocks made.
/// Not for more than one thread: a state is used by one at a time.
class LuaMemory {
 public:
  static constexpr size_t kGrain = 16;
  static constexpr size_t kLargest = 256;
  static constexpr size_t kChunkSize = 64 * 1024;

  LuaMemory() = default;
  /// Releases every chunk, and with them every small block still held.
  ~LuaMemory();
  LuaMemory(const LuaMemory&) = delete;
  LuaMemory& operator=(const LuaMemory&) = delete;

  /// Lua's allocator, with the memory as `memory`. `newSize` 0 drops `block`; a null `block`
  /// asks for a new one, `oldSize` then being a kind of object, not a size. A block that changes
  /// size keeps its first bytes, as many as the smaller size. Null only when no memory is left
  /// for a block that grows or is new: a block that shrinks always gets its room.
  static void* Allocate(void* memory, void* block, size_t oldSize, size_t newSize) noexcept;

  /// Chunks held, with the odd large block taken in as one (see `Adopt`).
  size_t Chunks() const { return chunks.size(); }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  static constexpr size_t kClasses = kLargest / kGrain;

  /// The class of a small block, from 1 for up to `kGrain` bytes to `kClasses`.
  static size_t ClassOf(size_t size) { return (size + kGrain - 1) / kGrain; }

  void* Take(size_t size) noexcept;
  void Give(void* block, size_t size) noexcept;
  void* Resize(void* block, size_t oldSize, size_t newSize) noexcept;
  /// A block of malloc's that shrinks into a class when the chunks have no room and malloc no
  /// new chunk: it stays where it is and serves as a block of that class from then on, so it is
  /// kept with the chunks. Only if even the list of chunks cannot grow is it lost to malloc.
  void* Adopt(void* block) noexcept;
  bool AddChunk() noexcept;

  FreeBlock* freeBlocks[kClasses + 1] = {};
  std::byte* carved = nullptr;  ///< The newest chunk's first byte not yet handed out.
  std::byte* chunkEnd = nullptr;
  std::vector<void*> chunks;  ///< With room for one more after each new chunk, for `Adopt`.
};

/// A state as luaL_newstate makes one, with a panic and a warning function of the same effect,
/// whose memory is a `LuaMemory` of its own. Null when there is no memory for it.
lua_State* NewLuaState();
/// Closes a state of `NewLuaState`, and releases its memory.
void CloseLuaState(lua_State* lua);

}  // namespace velkor
