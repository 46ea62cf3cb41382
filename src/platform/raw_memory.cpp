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
// Slots in shared pages: sizes in steps of kAlign up to kSlotBytes, cut from
// runs of kChunkPages pages.
constexpr std::size_t kSlotBytes = 1024;
constexpr std::size_t kChunkPages = 16;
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

}  // namespace

// The address space reserved for allocations, and which of its pages are
// free. Free pages and the pages beside a block cannot be reached; a block's
// own pages (and runs of slots) are readable and writable.
class MemoryBlocks::Space {
 public:
  explicit Space(std::size_t guardedBlocks) : guardedLimit_(guardedBlocks), page_(pageBytes()) {
    kept_.reserve(kKeptRuns);  // a free never fails for want of room to keep pages
  }
  ~Space() {
    for (const auto& [base, end] : regions_) ::munmap(bytesAt(base), end - base);
  }
  Space(const Space&) = delete;
  Space& operator=(const Space&) = delete;

  // bytes (a multiple of kAlign) for a block, zeroed; sets where it lies.
  // 0 when there is no memory for them.
  std::uint64_t allocate(std::size_t bytes, Block& b) {
    std::uint64_t at = reopened(bytes, b);
    if (!at && guarded_ < guardedLimit_) at = ownPages(bytes, b, true);
    if (!at && bytes <= kSlotBytes) at = slot(bytes, b);
    if (!at) at = ownPages(bytes, b, false);
    return at;
  }

  void release(const Block& b) {
    switch (b.kind) {
      case Kind::Guarded:
        if (b.extent - 2 <= kKeptPages && kept_.size() < kKeptRuns &&
            ::mprotect(bytesAt(b.run + page_), (b.extent - 2) * page_, PROT_NONE) == 0) {
          kept_.push_back({b.run, b.extent});
          break;
        }
        closeGuarded(b.run, b.extent);
        break;
      case Kind::Bare:
        if (close(b.run, b.extent * page_)) giveRun(b.run, b.extent);
        break;
      case Kind::Slot: freeSlots_[b.extent / kAlign - 1].push_back(b.run); break;
      case Kind::Mapped: break;
    }
  }

  // Whether [address, end) touches the reserved space.
  bool touches(std::uint64_t address, std::uint64_t end) const {
    auto it = regions_.lower_bound(end);
    if (it == regions_.begin()) return false;
    --it;
    return it->second > address;
  }

 private:
  // The pages of a block freed a moment ago, as many, opened again: a loop
  // that gets and frees a small block costs one change of access each way
  // instead of fresh pages (a new mapping and a page fault).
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
      b.run = run;
      b.extent = pages;
      return at;
    }
    return 0;
  }

  // Pages of its own, between two unreachable ones when guarded; the block
  // ends at the end of its last page.
  std::uint64_t ownPages(std::size_t bytes, Block& b, bool guarded) {
    const std::size_t data = (bytes + page_ - 1) / page_;
    const std::uint64_t run = openRun(data, guarded);
    if (!run) return 0;
    const std::size_t guards = guarded ? 1 : 0;
    guarded_ += guards;
    b.kind = guarded ? Kind::Guarded : Kind::Bare;
    b.run = run;
    b.extent = data + 2 * guards;
    return run + (data + guards) * page_ - bytes;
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

  std::uint64_t slot(std::size_t bytes, Block& b) {
    std::vector<std::uint64_t>& freed = freeSlots_[bytes / kAlign - 1];
    std::uint64_t at;
    if (!freed.empty()) {
      at = freed.back();
      freed.pop_back();
      std::memset(bytesAt(at), 0, bytes);
    } else {
      if (chunkEnd_ - chunkNext_ < bytes) {
        const std::uint64_t run = openRun(kChunkPages, false);
        if (!run) return 0;
        chunkNext_ = run;
        chunkEnd_ = run + kChunkPages * page_;
      }
      at = chunkNext_;
      chunkNext_ += bytes;
    }
    b.kind = Kind::Slot;
    b.run = at;
    b.extent = bytes;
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
  // space grows by a region when none is long enough.
  std::uint64_t takeRun(std::size_t pages) {
    auto it = freeBySize_.lower_bound({pages, 0});
    if (it == freeBySize_.end()) {
      const std::size_t grown = std::max(pages, kRegionPages);
      void* p = ::mmap(nullptr, grown * page_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (p == MAP_FAILED) return 0;
      const auto base = reinterpret_cast<std::uint64_t>(p);
      regions_[base] = base + grown * page_;
      giveRun(base, grown);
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
  std::size_t guarded_ = 0;  // blocks with pages of their own, the kept ones' included
  // Freed blocks whose pages are kept (no access, but not given back) to be
  // opened again: the first page and the pages of each run.
  std::vector<std::pair<std::uint64_t, std::size_t>> kept_;
  const std::size_t page_;
  std::map<std::uint64_t, std::uint64_t> regions_;  // first byte -> end
  std::map<std::uint64_t, std::size_t> freeAt_;     // free runs: first byte -> pages
  std::set<std::pair<std::size_t, std::uint64_t>> freeBySize_;
  std::vector<std::uint64_t> freeSlots_[kSlotBytes / kAlign];
  std::uint64_t chunkNext_ = 0, chunkEnd_ = 0;  // the rest of the run slots are cut from
};

MemoryBlocks::MemoryBlocks() : MemoryBlocks(defaultGuardedBlocks()) {}

MemoryBlocks::MemoryBlocks(std::size_t guardedBlocks) : space_(std::make_unique<Space>(guardedBlocks)) {}

// The space goes with every allocation in it.
MemoryBlocks::~MemoryBlocks() = default;

std::uint64_t MemoryBlocks::allocate(std::size_t n) {
  if (n > kLargestBlock || (n > kRegionPages * pageBytes() && n > systemMemory())) return 0;
  // Room for one byte at least, so that every block has an address of its own.
  const std::size_t bytes = (std::max<std::size_t>(n, 1) + kAlign - 1) & ~(kAlign - 1);
  Block b{n};
  const std::uint64_t address = space_->allocate(bytes, b);
  if (!address) return 0;
  blocks_[address] = b;
  return address;
}

bool MemoryBlocks::release(std::uint64_t address) {
  auto it = blocks_.find(address);
  if (it == blocks_.end() || it->second.kind == Kind::Mapped) return false;
  space_->release(it->second);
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

unsigned char* MemoryBlocks::insideAny(std::uint64_t address, std::size_t n) const {
  auto it = blocks_.upper_bound(address);
  if (it == blocks_.begin()) return nullptr;
  --it;
  // Another program may shrink a shared object under its mapping; a plain
  // access past its new end would end this program with SIGBUS, so mapped
  // blocks always go through the kernel, which answers such a page as
  // unreadable.
  if (it->second.kind == Kind::Mapped) return nullptr;
  std::uint64_t start = it->first;
  std::size_t size = it->second.size;
  std::uint64_t offset = address - start;
  if (offset > size || n > size - offset) return nullptr;
  lastStart_ = start;
  lastSize_ = size;
  return reinterpret_cast<unsigned char*>(address);
}

bool MemoryBlocks::refused(std::uint64_t address, std::size_t n) const {
  if (n == 0) return false;
  if (wraps(address, n)) return true;
  const std::uint64_t end = address + n;
  // Every allocation lies in the reserved space, and nothing else does.
  if (space_->touches(address, end)) return !insideAny(address, n);
  // The last block that starts before the end is the only one the range
  // can touch: blocks do not overlap, and allocations lie in the space.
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
