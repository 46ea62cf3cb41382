#include "platform/raw_memory.hpp"

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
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

MemoryBlocks::~MemoryBlocks() {
  for (auto& [address, block] : blocks_)
    if (block.origin == Origin::Allocated) std::free(reinterpret_cast<void*>(address));
}

std::uint64_t MemoryBlocks::allocate(std::size_t n) {
  // One byte at least, so that every block has an address of its own.
  void* p = std::calloc(n == 0 ? 1 : n, 1);
  if (!p) return 0;
  auto address = reinterpret_cast<std::uint64_t>(p);
  blocks_[address] = Block{n, Origin::Allocated};
  return address;
}

bool MemoryBlocks::release(std::uint64_t address) {
  auto it = blocks_.find(address);
  if (it == blocks_.end() || it->second.origin != Origin::Allocated) return false;
  std::free(reinterpret_cast<void*>(address));
  blocks_.erase(it);
  lastStart_ = lastSize_ = 0;
  return true;
}

void MemoryBlocks::addMapped(std::uint64_t address, std::size_t size) {
  blocks_[address] = Block{size, Origin::Mapped};
}

void MemoryBlocks::removeMapped(std::uint64_t address) {
  auto it = blocks_.find(address);
  if (it != blocks_.end() && it->second.origin == Origin::Mapped) blocks_.erase(it);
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
  if (it->second.origin != Origin::Allocated) return nullptr;
  std::uint64_t start = it->first;
  std::size_t size = it->second.size;
  std::uint64_t offset = address - start;
  if (offset > size || n > size - offset) return nullptr;
  lastStart_ = start;
  lastSize_ = size;
  return reinterpret_cast<unsigned char*>(address);
}

bool MemoryBlocks::overruns(std::uint64_t address, std::size_t n) const {
  auto it = blocks_.upper_bound(address);
  if (it == blocks_.begin()) return false;
  --it;
  const std::uint64_t offset = address - it->first;
  const std::size_t size = it->second.size;
  // A block of no bytes still owns its address.
  if (offset >= size && offset != 0) return false;
  return n > size - offset;
}

bool MemoryBlocks::read(std::uint64_t address, void* out, std::size_t n) const {
  return (inside(address, n) || !overruns(address, n)) && readAt(address, out, n);
}

bool MemoryBlocks::write(std::uint64_t address, const void* data, std::size_t n) {
  return (inside(address, n) || !overruns(address, n)) && writeAt(address, data, n);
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
  if (wraps(address, n) || overruns(address, n)) return false;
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
  if (wraps(source, n) || wraps(destination, n) || overruns(destination, n) || overruns(source, n)) return false;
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
  if (wraps(address, n) || overruns(address, n)) return false;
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
