#pragma once
// Named shared memory that other programs map by the same name: POSIX shared
// memory objects ("/" + name), mapped read-write.
//
// The table keeps the blocks this program created or opened and has not
// closed. Given the registry of raw memory, blocks are mapped into its
// reserved space, between pages that cannot be reached, and registered there
// (a closed block's space stays the registry's); without it, wherever the
// system puts them. Blocks the program created are unlinked when they are closed and,
// for those still open, when the program exits, so no name of ours outlives
// the run.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quenlor::platform {

class MemoryBlocks;

// Results of the create and open calls besides an address.
inline constexpr std::int64_t kSharedExists = -1;    // create: the name is taken in the system
inline constexpr std::int64_t kSharedFailed = -2;    // create: refused, or a name that cannot be one
inline constexpr std::int64_t kSharedNotFound = -3;  // open: no such block, or it cannot be mapped

class SharedMemory {
 public:
  struct Block {
    std::string name;
    int fd;
    std::uint64_t address;
    std::size_t size;
    bool created;  // ours to unlink
  };

  // memory, when given, must outlive this table.
  explicit SharedMemory(MemoryBlocks* memory = nullptr) : memory_(memory) {}
  ~SharedMemory();  // closes every block (unlinking the ones it created)
  SharedMemory(const SharedMemory&) = delete;
  SharedMemory& operator=(const SharedMemory&) = delete;

  // The address of a new block of size bytes; the recorded address when the
  // name is open here already (the size is not looked at); or a code above.
  std::int64_t create(std::string_view name, std::int64_t size);
  // The address of an existing block, its size taken from the system.
  std::int64_t open(std::string_view name);
  // Unmaps and closes the block of that name or address (unlinking it when
  // this program created it); false when none is open.
  bool close(std::string_view name);
  bool close(std::uint64_t address);

  const Block* find(std::string_view name) const;
  const Block* findAddress(std::uint64_t address) const;
  const std::vector<Block>& blocks() const { return blocks_; }

  // A name the system can take: not empty, no "/" or zero byte, at most 254
  // characters.
  static bool validName(std::string_view name);

 private:
  void closeAt(std::size_t i);
  // size bytes of fd mapped read-write: their address, or 0.
  std::uint64_t map(int fd, std::size_t size);
  MemoryBlocks* memory_;
  std::vector<Block> blocks_;
};

// Unlinks every block name this process created and has not unlinked yet
// (the exit path; also called by the program's own shut-down).
void unlinkOwnSharedBlocks();

}  // namespace quenlor::platform
