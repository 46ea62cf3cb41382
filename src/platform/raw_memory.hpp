#pragma once
// Raw memory of this process for the script's memory commands.
//
// Blocks the program handed out (allocations and mapped shared blocks) are
// registered with their sizes; reads and writes that lie inside an
// allocation are plain memory operations. Allocations are not taken from the
// program's heap: they lie in address space this registry reserved for them
// alone (each stretch of it begins with a page that cannot be reached), and
// so do the shared blocks the registry maps. A range that touches the
// reserved space without lying inside one block (it starts before a block,
// or runs past its end, or lies in the room between blocks or in a freed
// block) is refused whole, before anything is read or written. Any other
// address, and every byte of a mapped shared block (its object may shrink
// under it), is reached through the kernel, so an unmapped, read-only or
// vanished address reports failure instead of killing the program.
//
// Every block has room beside it that belongs to no block: more than 16
// bytes after its last byte, and as many before its first (the room after
// the block below), so an address or a count off by up to 16 bytes is
// refused and never reaches a neighbour.
// - A small block (less than a page) takes a slot of its size and 17 bytes
//   more, rounded up to 16; slots are cut one after the other from
//   stretches of pages opened many at a time. A freed slot is kept for the
//   next block of its size, zeroed then: getting and freeing a small block
//   asks nothing of the kernel unless a new stretch is needed. As with the
//   heap, a library given a small block's address is not stopped at its
//   edge by the kernel; the registry refuses what the commands would do.
// - A block of a page or more takes pages of its own, between two pages that
//   cannot be reached, its end at the end of its last page (rounded up to 16
//   bytes, so that every block starts 16-aligned). Such a block costs about
//   two kernel mappings; past a share of the system's limit on mappings
//   (vm.max_map_count), these blocks go without the unreachable pages, with
//   32 bytes of their last page left over after them. The registry refuses
//   the same ranges either way; only a library given the block's address is
//   no longer stopped at its edge by the kernel.
// - A mapped shared block starts a page of its own, with a page that cannot
//   be reached before it and after its last page.
//
// The reserved space is given back to the system only when the registry
// goes: a freed block's pages cannot be reached (they are mapped again with
// no access, which drops their contents; the pages of the last few one-page
// blocks freed keep them, unreachable, until the next block of their size is
// zeroed there), a closed shared block's pages likewise, and a freed slot is
// refused until a later block takes it. The addresses are handed out again
// only by this registry, to a later block. A stale address is therefore
// refused, or reaches a later block, never the program's memory.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

namespace quenlor::platform {

// Copies n bytes from address into out; false when some byte is not readable.
bool readProcessMemory(std::uint64_t address, void* out, std::size_t n);
// Copies n bytes to address; false when some byte is not writable (nothing
// is promised about the bytes before the first bad one).
bool writeProcessMemory(std::uint64_t address, const void* data, std::size_t n);

class MemoryBlocks {
 public:
  MemoryBlocks();
  // At most guardedBlocks allocations of a page or more at a time get
  // unreachable pages beside them.
  explicit MemoryBlocks(std::size_t guardedBlocks);
  ~MemoryBlocks();  // frees what allocate handed out, and the space reserved for it
  MemoryBlocks(const MemoryBlocks&) = delete;
  MemoryBlocks& operator=(const MemoryBlocks&) = delete;

  // n zeroed bytes, 16-aligned, registered; 0 when the system has no memory
  // for them.
  std::uint64_t allocate(std::size_t n);
  // Frees a block that allocate handed out; false for any other address
  // (foreign, a mapped block, inside a block, or freed already).
  bool release(std::uint64_t address);
  // A mapping made elsewhere (shared memory) joins and leaves the registry.
  void addMapped(std::uint64_t address, std::size_t size);
  void removeMapped(std::uint64_t address);
  // Maps size bytes of the shared memory object fd read-write into the
  // reserved space, between unreachable pages, and registers them as a
  // mapped block: the address, or 0 when it cannot be mapped.
  std::uint64_t mapShared(int fd, std::size_t size);
  // Unmaps a block mapShared made (its space is kept, unreachable, for later
  // blocks) and takes it out of the registry; false for any other address.
  bool unmapShared(std::uint64_t address);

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
  // touches a block without lying inside it (nothing is read or written
  // then).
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
  // A mapped block (shared memory), or an allocation and where its memory
  // lies: pages of its own between two unreachable ones, pages of its own
  // without them, or a slot (its place follows from its address and size).
  enum class Kind : std::uint8_t { Mapped, Guarded, Bare, Slot };
  struct Block {
    std::size_t size;
    Kind kind = Kind::Mapped;
    // Guarded and Bare: the pages the block was given, the unreachable ones
    // beside it included; the first of them.
    std::uint64_t firstPage = 0;
    std::size_t pages = 0;
  };
  class Space;
  unsigned char* insideAny(std::uint64_t address, std::size_t n) const;
  // The block the range lies inside, whatever its kind; blocks_.end() when
  // none.
  std::map<std::uint64_t, Block>::const_iterator holding(std::uint64_t address, std::size_t n) const;
  // Whether the range touches a registered block, or the space reserved for
  // allocations, without lying inside one block. A block of no bytes owns
  // its address; a range of no bytes touches nothing.
  bool refused(std::uint64_t address, std::size_t n) const;
  // read and write without the look at the block bounds, for the pieces of
  // a range that was looked at whole.
  bool readAt(std::uint64_t address, void* out, std::size_t n) const;
  bool writeAt(std::uint64_t address, const void* data, std::size_t n);

  std::map<std::uint64_t, Block> blocks_;
  std::unique_ptr<Space> space_;
  // The allocation of the last hit (size 0: none); forgotten whenever a
  // block leaves the registry.
  mutable std::uint64_t lastStart_ = 0;
  mutable std::size_t lastSize_ = 0;
};

}  // namespace quenlor::platform
