#pragma once
// Raw memory of this process for the script's memory commands.
//
// Blocks the program handed out (allocations and mapped shared blocks) are
// registered with their sizes; reads and writes that lie inside an
// allocation are plain memory operations. A range that starts inside a
// registered block but runs past its end is refused whole, before anything
// is read or written: the memory beside a block is usually mapped (the heap
// around an allocation), so the kernel would let such a write through and
// it would break the heap. Any other address, a mapped shared block's
// included (its object may shrink under it), is reached through the kernel,
// so an unmapped, read-only or vanished address reports failure instead of
// killing the program.

#include <cstddef>
#include <cstdint>
#include <map>

namespace quenlor::platform {

// Copies n bytes from address into out; false when some byte is not readable.
bool readProcessMemory(std::uint64_t address, void* out, std::size_t n);
// Copies n bytes to address; false when some byte is not writable (nothing
// is promised about the bytes before the first bad one).
bool writeProcessMemory(std::uint64_t address, const void* data, std::size_t n);

class MemoryBlocks {
 public:
  enum class Origin : std::uint8_t { Allocated, Mapped };

  MemoryBlocks() = default;
  ~MemoryBlocks();  // frees what allocate handed out
  MemoryBlocks(const MemoryBlocks&) = delete;
  MemoryBlocks& operator=(const MemoryBlocks&) = delete;

  // n zeroed bytes, registered; 0 when the system has no memory for them.
  std::uint64_t allocate(std::size_t n);
  // Frees a block that allocate handed out; false for any other address
  // (foreign, a mapped block, inside a block, or freed already).
  bool release(std::uint64_t address);
  // A mapping made elsewhere (shared memory) joins and leaves the registry.
  void addMapped(std::uint64_t address, std::size_t size);
  void removeMapped(std::uint64_t address);

  // The bytes when [address, address + n) lies inside one allocation.
  // Loops touch one block again and again: the block of the last hit is
  // tried first, in place.
  unsigned char* inside(std::uint64_t address, std::size_t n) const {
    const std::uint64_t offset = address - lastStart_;  // wraps to a huge one below the block
    if (offset <= lastSize_ && n <= lastSize_ - offset && lastSize_ != 0) [[likely]]
      return reinterpret_cast<unsigned char*>(address);
    return insideAny(address, n);
  }
  std::size_t blockCount() const { return blocks_.size(); }

  // Inside an allocation: memory operations; elsewhere through the kernel.
  // False when some byte cannot be read or written, and for a range that
  // starts inside a block and ends past it (nothing is read or written then).
  bool read(std::uint64_t address, void* out, std::size_t n) const;
  bool write(std::uint64_t address, const void* data, std::size_t n);
  // Whether read() of the range would succeed now, without a buffer of its
  // size: the kernel is asked a piece at a time. A shared block that another
  // program cuts short may still fail the read that follows.
  bool readable(std::uint64_t address, std::size_t n) const;
  // memmove semantics: the ranges may overlap. Unless both ranges lie
  // inside allocations, the bytes go through a buffer of at most
  // kPieceBytes, one piece after the other (a fill writes from such a
  // buffer too). The first piece that cannot be read or written ends the
  // work with false; what is written by then depends on the direction:
  // - a fill, and a copy that is not upward onto an overlapping source,
  //   goes from the start: every piece below the failing one is written and
  //   nothing above it;
  // - a copy to a destination above an overlapping source goes from the
  //   end: every piece above the failing one is written and nothing below
  //   it.
  // Of the failing piece itself nothing is written when its source cannot
  // be read; when its destination cannot be written, its bytes below the
  // first one that cannot be may be written (the kernel goes up to there).
  bool move(std::uint64_t destination, std::uint64_t source, std::size_t n);
  bool fill(std::uint64_t address, unsigned char byte, std::size_t n);
  static constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

 private:
  struct Block {
    std::size_t size;
    Origin origin;
  };
  unsigned char* insideAny(std::uint64_t address, std::size_t n) const;
  // Whether the range starts inside a registered block (a block of no bytes
  // owns its address) and does not end inside it.
  bool overruns(std::uint64_t address, std::size_t n) const;
  // read and write without the look at the block bounds, for the pieces of
  // a range that was looked at whole.
  bool readAt(std::uint64_t address, void* out, std::size_t n) const;
  bool writeAt(std::uint64_t address, const void* data, std::size_t n);

  std::map<std::uint64_t, Block> blocks_;
  // The allocation of the last hit (size 0: none); forgotten whenever a
  // block leaves the registry.
  mutable std::uint64_t lastStart_ = 0;
  mutable std::size_t lastSize_ = 0;
};

}  // namespace quenlor::platform
