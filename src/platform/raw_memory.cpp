#include "platform/raw_memory.hpp"

#include <sys/mman.h>
#include <sys/sysinfo.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <set>
#include <utility>
#include <vector>

namespace quenlor::platform {

namespace {

// Where process_vm_readv/writev are refused (a sandbox), a pipe tells the
// same thing: the kernel answers EFAULT for a bad user address.
struct Pipe {
  int fd[2] = {-1, -1};
  Pipe() {
    if (pipe(fd) != 0) fd[0] = fd[1] = -1;
  }
  ~Pipe() {
    if (fd[0] >= 0) close(fd[0]);
    if (fd[1] >= 0) close(fd[1]);
  }
  bool ok() const { return fd[0] >= 0; }
};

constexpr std::size_t kPipeChunk = 4096;

bool pipeCopyOut(std::uint64_t address, unsigned char* out, std::size_t n) {
  Pipe p;
  if (!p.ok()) return false;
  for (std::size_t done = 0; done < n;) {
    std::size_t chunk = std::min(kPipeChunk, n - done);
    ssize_t w = write(p.fd[1], reinterpret_cast<const void*>(address + done), chunk);
    if (w <= 0) return false;
    ssize_t r = read(p.fd[0], out + done, static_cast<std::size_t>(w));
    if (r != w) return false;
    done += static_cast<std::size_t>(w);
  }
  return true;
}

bool pipeCopyIn(std::uint64_t address, const unsigned char* data, std::size_t n) {
  Pipe p;
  if (!p.ok()) return false;
  for (std::size_t done = 0; done < n;) {
    std::size_t chunk = std::min(kPipeChunk, n - done);
    ssize_t w = write(p.fd[1], data + done, chunk);
    if (w <= 0) return false;
    ssize_t r = read(p.fd[0], reinterpret_cast<void*>(address + done), static_cast<std::size_t>(w));
    if (r != w) return false;
    done += static_cast<std::size_t>(w);
  }
  return true;
}

bool wraps(std::uint64_t address, std::size_t n) { return n != 0 && address + n < address; }

}  // namespace

bool readProcessMemory(std::uint64_t address, void* out, std::size_t n) {
  if (n == 0) return true;
  if (wraps(address, n)) return false;
  auto* dst = static_cast<unsigned char*>(out);
  std::size_t done = 0;
  while (done < n) {
    iovec local{dst + done, n - done};
    iovec remote{reinterpret_cast<void*>(address + done), n - done};
    ssize_t got = process_vm_readv(getpid(), &local, 1, &remote, 1, 0);
    if (got > 0) {
      done += static_cast<std::size_t>(got);
      continue;
    }
    if (got < 0 && (errno == ENOSYS || errno == EPERM)) return pipeCopyOut(address + done, dst + done, n - done);
    return false;
  }
  return true;
}

bool writeProcessMemory(std::uint64_t address, const void* data, std::size_t n) {
  if (n == 0) return true;
  if (wraps(address, n)) return false;
  auto* src = static_cast<const unsigned char*>(data);
  std::size_t done = 0;
  while (done < n) {
    iovec local{const_cast<unsigned char*>(src + done), n - done};
    iovec remote{reinterpret_cast<void*>(address + done), n - done};
    ssize_t put = process_vm_writev(getpid(), &local, 1, &remote, 1, 0);
    if (put > 0) {
      done += static_cast<std::size_t>(put);
      continue;
    }
    if (put < 0 && (errno == ENOSYS || errno == EPERM)) return pipeCopyIn(address + done, src + done, n - done);
    return false;
  }
  return true;
}

namespace {

std::size_t pageBytes() {
  static const std::size_t bytes = [] {
    const long page = ::sysconf(_SC_PAGESIZE);
    return page > 0 ? static_cast<std::size_t>(page) : std::size_t{4096};
  }();
  return bytes;
}

// Blocks with pages of their own cost about two mappings each (their pages,
// and the unreachable pages up to the next block); a quarter of the
// system's limit on mappings leaves the rest of it to the program (thread
// stacks, libraries, the heap's large allocations).
std::size_t defaultGuardedBlocks() {
  static const std::size_t blocks = [] {
    unsigned long limit = 65530;  // the kernel's default
    if (std::FILE* f = std::fopen("/proc/sys/vm/max_map_count", "r")) {
      unsigned long read = 0;
      if (std::fscanf(f, "%lu", &read) == 1 && read > 0) limit = read;
      std::fclose(f);
    }
    return static_cast<std::size_t>(limit / 4);
  }();
  return blocks;
}

constexpr std::size_t kAlign = 16;
// Room after every block that belongs to no block: more than 16 bytes, so
// that a range starting up to 16 bytes past a block's end (or before its
// start, in the room of the block below) lies inside no neighbour.
constexpr std::size_t kRoom = 17;
// What a block of pages of its own without unreachable pages leaves over at
// the end of its last page.
constexpr std::size_t kBareRoom = 32;
// Slots are cut from stretches of kChunkPages pages, opened at once.
constexpr std::size_t kChunkPages = 64;
// Up to kKeptRuns freed blocks of kKeptPages pages keep them for the next
// block of as many (at most 256 kB with 4 kB pages).
constexpr std::size_t kKeptPages = 1;
constexpr std::size_t kKeptRuns = 64;
// Address space is reserved kRegionPages pages at a time (or as much as one
// block needs).
constexpr std::size_t kRegionPages = 16384;
// More than any process can map: refused before rounding it up could wrap.
constexpr std::size_t kLargestBlock = std::size_t{1} << 46;

unsigned char* bytesAt(std::uint64_t address) { return reinterpret_cast<unsigned char*>(address); }

// The memory and swap of the system: a block larger than that cannot be had,
// and is refused before address space is reserved for it.
std::uint64_t systemMemory() {
  struct sysinfo info {};
  if (::sysinfo(&info) != 0) return ~std::uint64_t{0};
  return (static_cast<std::uint64_t>(info.totalram) + info.totalswap) * info.mem_unit;
}

// The bytes a block takes: its size rounded up to 16, one at least, so that
// every block has an address of its own.
std::size_t roundedBytes(std::size_t n) { return (std::max<std::size_t>(n, 1) + kAlign - 1) & ~(kAlign - 1); }

// The slot of a small block: its bytes and the room after them, rounded up
// to 16 so that the next slot starts 16-aligned.
std::size_t slotBytes(std::size_t n) { return (std::max<std::size_t>(n, 1) + kRoom + kAlign - 1) & ~(kAlign - 1); }

}  // namespace

// The address space reserved for the registry's blocks, and which of its
// pages are free. Free pages, the first page of each region and the pages
// beside a guarded block or a shared one cannot be reached; a block's own
// pages, and stretches of slots, are readable and writable.
class MemoryBlocks::Space {
 public:
  explicit Space(std::size_t guardedBlocks)
      : guardedLimit_(guardedBlocks), page_(pageBytes()), freeSlots_(slotBytes(page_ - 1) / kAlign + 1) {
    kept_.reserve(kKeptRuns);  // a free never fails for want of room to keep pages
  }
  ~Space() {
    for (const auto& [base, end] : regions_) ::munmap(bytesAt(base), end - base);
  }
  Space(const Space&) = delete;
  Space& operator=(const Space&) = delete;

  // A block of n bytes, zeroed; sets where it lies. 0 when there is no
  // memory for it.
  std::uint64_t allocate(std::size_t n, Block& b) {
    const std::size_t bytes = roundedBytes(n);
    if (n < page_) return slot(n, bytes, b);
    std::uint64_t at = reopened(bytes, b);
    if (!at && guarded_ < guardedLimit_) at = ownPages(bytes, b, true);
    if (!at) at = ownPages(bytes, b, false);
    return at;
  }

  void release(std::uint64_t address, const Block& b) {
    switch (b.kind) {
      case Kind::Guarded:
        if (b.pages - 2 <= kKeptPages && kept_.size() < kKeptRuns &&
            ::mprotect(bytesAt(b.firstPage + page_), (b.pages - 2) * page_, PROT_NONE) == 0) {
          kept_.push_back({b.firstPage, b.pages});
          break;
        }
        closeGuarded(b.firstPage, b.pages);
        break;
      case Kind::Bare:
        if (close(b.firstPage, b.pages * page_)) giveRun(b.firstPage, b.pages);
        break;
      case Kind::Slot: {
        // A slot is kept for the next block of its size; a failure to keep
        // it only loses its bytes.
        std::vector<std::uint64_t>& freed = freeSlots_[slotBytes(b.size) / kAlign];
        try {
          freed.push_back(address);
        } catch (const std::bad_alloc&) {
        }
        break;
      }
      case Kind::Mapped: break;
    }
  }

  // size bytes of the object fd in pages of their own between two
  // unreachable ones: their first byte, or 0.
  std::uint64_t mapShared(int fd, std::size_t size) {
    if (size == 0 || size > kLargestBlock) return 0;
    const std::size_t data = (size + page_ - 1) / page_;
    const std::uint64_t run = takeRun(data + 2);
    if (!run) return 0;
    const std::uint64_t at = run + page_;
    if (::mmap(bytesAt(at), data * page_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_FIXED, fd, 0) == MAP_FAILED) {
      // A failed mapping may have left a hole; the pages are given back
      // only once they are the registry's again.
      if (close(at, data * page_)) giveRun(run, data + 2);
      return 0;
    }
    try {
      shared_[at] = data + 2;
    } catch (const std::bad_alloc&) {
      unmapShared(at, data + 2);
      return 0;
    }
    return at;
  }

  bool unmapShared(std::uint64_t at) {
    auto it = shared_.find(at);
    if (it == shared_.end()) return false;
    const std::size_t pages = it->second;
    shared_.erase(it);
    unmapShared(at, pages);
    return true;
  }

  // Whether [address, end) touches the reserved space.
  bool touches(std::uint64_t address, std::uint64_t end) const {
    auto it = regions_.lower_bound(end);
    if (it == regions_.begin()) return false;
    --it;
    return it->second > address;
  }

 private:
  // The object's pages mapped again with no access (the object is no longer
  // reached through them) and given back to the free pages; pages that
  // cannot be mapped again are kept out of them, unreachable.
  void unmapShared(std::uint64_t at, std::size_t pages) {
    const std::uint64_t run = at - page_;
    if (::mmap(bytesAt(at), (pages - 2) * page_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) !=
        MAP_FAILED)
      giveRun(run, pages);
    else
      ::mprotect(bytesAt(at), (pages - 2) * page_, PROT_NONE);
  }

  // The pages of a block freed a moment ago, as many, opened again: a loop
  // that gets and frees a one-page block costs one change of access each
  // way instead of fresh pages (a new mapping and a page fault).
  std::uint64_t reopened(std::size_t bytes, Block& b) {
    const std::size_t pages = (bytes + page_ - 1) / page_ + 2;
    for (std::size_t k = kept_.size(); k-- > 0;) {
      if (kept_[k].second != pages) continue;
      const std::uint64_t run = kept_[k].first;
      kept_[k] = kept_.back();
      kept_.pop_back();
      if (!open(run + page_, (pages - 2) * page_)) {
        closeGuarded(run, pages);
        return 0;
      }
      const std::uint64_t at = run + (pages - 1) * page_ - bytes;
      std::memset(bytesAt(at), 0, bytes);
      b.kind = Kind::Guarded;
      b.firstPage = run;
      b.pages = pages;
      return at;
    }
    return 0;
  }

  // Pages of its own: between two unreachable ones when guarded, the block
  // ending at the end of its last page; else with kBareRoom bytes of its
  // last page after it.
  std::uint64_t ownPages(std::size_t bytes, Block& b, bool guarded) {
    const std::size_t guards = guarded ? 1 : 0;
    const std::size_t data = (bytes + (guarded ? 0 : kBareRoom) + page_ - 1) / page_;
    const std::uint64_t run = openRun(data, guarded);
    if (!run) return 0;
    guarded_ += guards;
    b.kind = guarded ? Kind::Guarded : Kind::Bare;
    b.firstPage = run;
    b.pages = data + 2 * guards;
    return run + (data + guards) * page_ - bytes - (guarded ? 0 : kBareRoom);
  }

  // A run of `data` readable and writable pages, between two unreachable
  // ones when guarded: its first page, or 0.
  std::uint64_t openRun(std::size_t data, bool guarded) {
    const std::size_t guards = guarded ? 1 : 0;
    const std::uint64_t run = takeRun(data + 2 * guards);
    if (!run) return 0;
    if (!open(run + guards * page_, data * page_)) {
      if (close(run + guards * page_, data * page_)) giveRun(run, data + 2 * guards);
      return 0;
    }
    return run;
  }

  // A guarded run given back to the free pages.
  void closeGuarded(std::uint64_t run, std::size_t pages) {
    --guarded_;
    if (close(run + page_, (pages - 2) * page_)) giveRun(run, pages);
  }

  // A freed slot of the block's size, zeroed, or the next one of the
  // stretch; slots of every size are cut from the same stretch, one after
  // the other.
  std::uint64_t slot(std::size_t n, std::size_t bytes, Block& b) {
    const std::size_t take = slotBytes(n);
    std::vector<std::uint64_t>& freed = freeSlots_[take / kAlign];
    std::uint64_t at;
    if (!freed.empty()) {
      at = freed.back();
      freed.pop_back();
      std::memset(bytesAt(at), 0, bytes);
    } else {
      if (chunkEnd_ - chunkNext_ < take) {
        const std::uint64_t run = openRun(kChunkPages, false);
        if (!run) return 0;
        chunkNext_ = run;
        chunkEnd_ = run + kChunkPages * page_;
      }
      at = chunkNext_;  // fresh pages: zeros already
      chunkNext_ += take;
    }
    b.kind = Kind::Slot;
    return at;
  }

  bool open(std::uint64_t at, std::size_t n) { return ::mprotect(bytesAt(at), n, PROT_READ | PROT_WRITE) == 0; }

  // Mapped again with no access: the contents go, and the pages read as
  // zeros when they are opened again.
  bool close(std::uint64_t at, std::size_t n) {
    if (::mmap(bytesAt(at), n, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED) return true;
    return ::madvise(bytesAt(at), n, MADV_DONTNEED) == 0 && ::mprotect(bytesAt(at), n, PROT_NONE) == 0;
  }

  // The smallest free run of at least `pages` pages, from its start; the
  // space grows by a region when none is long enough. A region's first page
  // is never handed out: a block never starts where the space does, so the
  // bytes just before it are reserved too.
  std::uint64_t takeRun(std::size_t pages) {
    auto it = freeBySize_.lower_bound({pages, 0});
    if (it == freeBySize_.end()) {
      const std::size_t grown = std::max(pages + 1, kRegionPages);
      void* p = ::mmap(nullptr, grown * page_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (p == MAP_FAILED) return 0;
      const auto base = reinterpret_cast<std::uint64_t>(p);
      regions_[base] = base + grown * page_;
      giveRun(base + page_, grown - 1);
      it = freeBySize_.lower_bound({pages, 0});
    }
    const auto [length, start] = *it;
    freeBySize_.erase(it);
    freeAt_.erase(start);
    if (length > pages) addFree(start + pages * page_, length - pages);
    return start;
  }

  // Free pages join the free runs beside them.
  void giveRun(std::uint64_t start, std::size_t pages) {
    if (auto next = freeAt_.find(start + pages * page_); next != freeAt_.end()) {
      pages += next->second;
      freeBySize_.erase({next->second, next->first});
      freeAt_.erase(next);
    }
    if (auto prev = freeAt_.lower_bound(start); prev != freeAt_.begin()) {
      --prev;
      if (prev->first + prev->second * page_ == start) {
        start = prev->first;
        pages += prev->second;
        freeBySize_.erase({prev->second, prev->first});
        freeAt_.erase(prev);
      }
    }
    addFree(start, pages);
  }

  void addFree(std::uint64_t start, std::size_t pages) {
    freeAt_[start] = pages;
    freeBySize_.insert({pages, start});
  }

  std::size_t guardedLimit_;
  std::size_t guarded_ = 0;  // blocks with unreachable pages beside them, the kept ones' included
  // Freed blocks whose pages are kept (no access, but not given back) to be
  // opened again: the first page and the pages of each run.
  std::vector<std::pair<std::uint64_t, std::size_t>> kept_;
  const std::size_t page_;
  std::map<std::uint64_t, std::uint64_t> regions_;  // first byte -> end
  std::map<std::uint64_t, std::size_t> freeAt_;     // free runs: first byte -> pages
  std::set<std::pair<std::size_t, std::uint64_t>> freeBySize_;
  // Mapped shared blocks: first byte -> pages, the unreachable ones included.
  std::map<std::uint64_t, std::size_t> shared_;
  // Freed slots by their bytes / kAlign.
  std::vector<std::vector<std::uint64_t>> freeSlots_;
  std::uint64_t chunkNext_ = 0, chunkEnd_ = 0;  // the rest of the stretch slots are cut from
};

MemoryBlocks::MemoryBlocks() : MemoryBlocks(defaultGuardedBlocks()) {}

MemoryBlocks::MemoryBlocks(std::size_t guardedBlocks) : space_(std::make_unique<Space>(guardedBlocks)) {}

// The space goes with every allocation in it.
MemoryBlocks::~MemoryBlocks() = default;

std::uint64_t MemoryBlocks::allocate(std::size_t n) {
  if (n > kLargestBlock || (n > kRegionPages * pageBytes() && n > systemMemory())) return 0;
  Block b{n};
  const std::uint64_t address = space_->allocate(n, b);
  if (!address) return 0;
  try {
    blocks_[address] = b;
  } catch (const std::bad_alloc&) {
    space_->release(address, b);
    return 0;
  }
  return address;
}

bool MemoryBlocks::release(std::uint64_t address) {
  auto it = blocks_.find(address);
  if (it == blocks_.end() || it->second.kind == Kind::Mapped) return false;
  space_->release(address, it->second);
  blocks_.erase(it);
  lastStart_ = lastSize_ = 0;
  return true;
}

void MemoryBlocks::addMapped(std::uint64_t address, std::size_t size) { blocks_[address] = Block{size, Kind::Mapped}; }

void MemoryBlocks::removeMapped(std::uint64_t address) {
  auto it = blocks_.find(address);
  if (it != blocks_.end() && it->second.kind == Kind::Mapped) blocks_.erase(it);
  lastStart_ = lastSize_ = 0;
}

std::uint64_t MemoryBlocks::mapShared(int fd, std::size_t size) {
  const std::uint64_t address = space_->mapShared(fd, size);
  if (!address) return 0;
  try {
    addMapped(address, size);
  } catch (const std::bad_alloc&) {
    space_->unmapShared(address);
    return 0;
  }
  return address;
}

bool MemoryBlocks::unmapShared(std::uint64_t address) {
  removeMapped(address);
  return space_->unmapShared(address);
}

std::map<std::uint64_t, MemoryBlocks::Block>::const_iterator MemoryBlocks::holding(std::uint64_t address,
                                                                                   std::size_t n) const {
  auto it = blocks_.upper_bound(address);
  if (it == blocks_.begin()) return blocks_.end();
  --it;
  const std::uint64_t offset = address - it->first;
  const std::size_t size = it->second.size;
  if (offset > size || n > size - offset) return blocks_.end();
  return it;
}

unsigned char* MemoryBlocks::insideAny(std::uint64_t address, std::size_t n) const {
  const auto it = holding(address, n);
  // Another program may shrink a shared object under its mapping; a plain
  // access past its new end would end this program with SIGBUS, so mapped
  // blocks always go through the kernel, which answers such a page as
  // unreadable.
  if (it == blocks_.end() || it->second.kind == Kind::Mapped) return nullptr;
  lastStart_ = it->first;
  lastSize_ = it->second.size;
  return reinterpret_cast<unsigned char*>(address);
}

bool MemoryBlocks::refused(std::uint64_t address, std::size_t n) const {
  if (n == 0) return false;
  if (wraps(address, n)) return true;
  const std::uint64_t end = address + n;
  // Every allocation lies in the reserved space, and so does every shared
  // block mapped here; in it, only what lies inside one block is reached.
  if (space_->touches(address, end)) return holding(address, n) == blocks_.end();
  // Outside it, only mappings made elsewhere: the last block that starts
  // before the end is the only one the range can touch, as blocks do not
  // overlap.
  auto it = blocks_.lower_bound(end);
  if (it == blocks_.begin()) return false;
  --it;
  const std::uint64_t start = it->first;
  const std::size_t size = it->second.size;
  if (it->second.kind != Kind::Mapped || start + size <= address) return false;
  return address < start || end - start > size;
}

bool MemoryBlocks::read(std::uint64_t address, void* out, std::size_t n) const {
  return (inside(address, n) || !refused(address, n)) && readAt(address, out, n);
}

bool MemoryBlocks::write(std::uint64_t address, const void* data, std::size_t n) {
  return (inside(address, n) || !refused(address, n)) && writeAt(address, data, n);
}

bool MemoryBlocks::readAt(std::uint64_t address, void* out, std::size_t n) const {
  if (unsigned char* p = inside(address, n)) {
    std::memcpy(out, p, n);
    return true;
  }
  return readProcessMemory(address, out, n);
}

bool MemoryBlocks::writeAt(std::uint64_t address, const void* data, std::size_t n) {
  if (unsigned char* p = inside(address, n)) {
    std::memcpy(p, data, n);
    return true;
  }
  return writeProcessMemory(address, data, n);
}

bool MemoryBlocks::readable(std::uint64_t address, std::size_t n) const {
  if (inside(address, n) || n == 0) return true;
  if (refused(address, n)) return false;
  const std::size_t piece = std::min(n, kPieceBytes);
  std::unique_ptr<unsigned char[]> scratch(new (std::nothrow) unsigned char[piece]);
  if (!scratch) return false;
  for (std::size_t done = 0; done < n;) {
    const std::size_t len = std::min(piece, n - done);
    if (!readProcessMemory(address + done, scratch.get(), len)) return false;
    done += len;
  }
  return true;
}

bool MemoryBlocks::move(std::uint64_t destination, std::uint64_t source, std::size_t n) {
  if (n == 0) return true;
  unsigned char* d = inside(destination, n);
  unsigned char* s = inside(source, n);
  if (d && s) {
    std::memmove(d, s, n);
    return true;
  }
  if (refused(destination, n) || refused(source, n)) return false;
  const std::size_t piece = std::min(n, kPieceBytes);
  std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[piece]);
  if (!buffer) return false;
  // A destination above an overlapping source is copied from the end, so
  // that every piece is read before a later piece overwrites it.
  const bool fromTheEnd = destination > source && destination - source < n;
  for (std::size_t done = 0; done < n;) {
    const std::size_t len = std::min(piece, n - done);
    const std::size_t at = fromTheEnd ? n - done - len : done;
    if (!readAt(source + at, buffer.get(), len) || !writeAt(destination + at, buffer.get(), len)) return false;
    done += len;
  }
  return true;
}

bool MemoryBlocks::fill(std::uint64_t address, unsigned char byte, std::size_t n) {
  if (unsigned char* p = inside(address, n)) {
    std::memset(p, byte, n);
    return true;
  }
  if (n == 0) return true;
  if (refused(address, n)) return false;
  const std::size_t piece = std::min(n, kPieceBytes);
  std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[piece]);
  if (!buffer) return false;
  std::memset(buffer.get(), byte, piece);
  for (std::size_t done = 0; done < n;) {
    const std::size_t len = std::min(piece, n - done);
    if (!writeProcessMemory(address + done, buffer.get(), len)) return false;
    done += len;
  }
  return true;
}

}  // namespace quenlor::platform
