/*
 * Creates, opens and closes named POSIX shared memory and sees to it that names made here are
 * unlinked again. Both create and open go from shm_open to a mapping to a Block record; the two
 * forms of close and the destructor end in closeAt, which undoes those steps. A process-wide list
 * of system names with its own mutex backs up the records of the tables: create adds to it,
 * closeAt removes from it, and the exit handler unlinks what is left. The table itself takes no
 * lock, so calls on one table must not overlap.
 */
#include "platform/shared_memory.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>

#include "platform/raw_memory.hpp"

namespace quenlor::platform {

namespace {

// The names this process created, for the exit handler. Heap-held so that
// it is still there when the handler runs.
std::mutex* g_namesLock = nullptr;
std::vector<std::string>* g_ownNames = nullptr;

void exitHandler() { unlinkOwnSharedBlocks(); }

void rememberOwnName(const std::string& systemName) {
  static std::once_flag once;
  std::call_once(once, [] {
    g_namesLock = new std::mutex;
    g_ownNames = new std::vector<std::string>;
    std::atexit(exitHandler);
  });
  std::lock_guard lock(*g_namesLock);
  g_ownNames->push_back(systemName);
}

void forgetOwnName(const std::string& systemName) {
  // Null until the first block is created, when there is no name to forget.
  if (!g_namesLock) return;
  std::lock_guard lock(*g_namesLock);
  auto it = std::find(g_ownNames->begin(), g_ownNames->end(), systemName);
  if (it != g_ownNames->end()) g_ownNames->erase(it);
}

std::string systemName(std::string_view name) { return "/" + std::string(name); }

}  // namespace

void unlinkOwnSharedBlocks() {
  if (!g_namesLock) return;
  std::lock_guard lock(*g_namesLock);
  for (const std::string& n : *g_ownNames) shm_unlink(n.c_str());
  g_ownNames->clear();
}

bool SharedMemory::validName(std::string_view name) {
  // 254 characters and the leading slash make 255, the usual limit of a file name. A zero byte
  // would end the name early at c_str(): "a", zero, "b" would reach the system as "/a".
  return !name.empty() && name.size() <= 254 && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

SharedMemory::~SharedMemory() {
  while (!blocks_.empty()) closeAt(blocks_.size() - 1);
}

const SharedMemory::Block* SharedMemory::find(std::string_view name) const {
  for (const Block& b : blocks_)
    if (b.name == name) return &b;
  return nullptr;
}

const SharedMemory::Block* SharedMemory::findAddress(std::uint64_t address) const {
  for (const Block& b : blocks_)
    if (b.address == address) return &b;
  return nullptr;
}

std::int64_t SharedMemory::create(std::string_view name, std::int64_t size) {
  if (const Block* b = find(name)) return static_cast<std::int64_t>(b->address);
  if (!validName(name) || size <= 0 || size > 0xFFFFFFFFLL) return kSharedFailed;
  std::string sys = systemName(name);
  // O_EXCL refuses a name that is taken, so a block recorded as created was made here and is ours
  // to unlink.
  int fd = shm_open(sys.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno == EEXIST ? kSharedExists : kSharedFailed;
  // Remembered at once, so that a failure below or an exit never leaves it.
  rememberOwnName(sys);
  auto fail = [&] {
    ::close(fd);
    shm_unlink(sys.c_str());
    forgetOwnName(sys);
    return kSharedFailed;
  };
  // A new object is zero bytes long, and touching mapped pages beyond its end raises SIGBUS, so it
  // gets its size before it is mapped.
  if (ftruncate(fd, static_cast<off_t>(size)) != 0) return fail();
  const std::uint64_t address = map(fd, static_cast<std::size_t>(size));
  if (!address) return fail();
  blocks_.push_back(Block{std::string(name), fd, address, static_cast<std::size_t>(size), true});
  return static_cast<std::int64_t>(address);
}

std::int64_t SharedMemory::open(std::string_view name) {
  if (const Block* b = find(name)) return static_cast<std::int64_t>(b->address);
  if (!validName(name)) return kSharedNotFound;
  std::string sys = systemName(name);
  int fd = shm_open(sys.c_str(), O_RDWR | O_CLOEXEC, 0);
  if (fd < 0) return kSharedNotFound;
  struct stat info {};
  // Size 0 is what another program's block shows between its shm_open and its ftruncate; mmap
  // refuses that length, so it counts as not found.
  if (fstat(fd, &info) != 0 || info.st_size <= 0) {
    ::close(fd);
    return kSharedNotFound;
  }
  auto size = static_cast<std::size_t>(info.st_size);
  const std::uint64_t address = map(fd, size);
  if (!address) {
    ::close(fd);
    return kSharedNotFound;
  }
  blocks_.push_back(Block{std::string(name), fd, address, size, false});
  return static_cast<std::int64_t>(address);
}

bool SharedMemory::close(std::string_view name) {
  for (std::size_t i = 0; i < blocks_.size(); ++i)
    if (blocks_[i].name == name) {
      closeAt(i);
      return true;
    }
  return false;
}

bool SharedMemory::close(std::uint64_t address) {
  for (std::size_t i = 0; i < blocks_.size(); ++i)
    if (blocks_[i].address == address) {
      closeAt(i);
      return true;
    }
  return false;
}

std::uint64_t SharedMemory::map(int fd, std::size_t size) {
  if (memory_) return memory_->mapShared(fd, size);
  void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  return p == MAP_FAILED ? 0 : reinterpret_cast<std::uint64_t>(p);
}

void SharedMemory::closeAt(std::size_t i) {
  // A copy, because erase destroys the element while the steps below still need its address, size,
  // descriptor and name.
  Block b = blocks_[i];
  blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(i));
  if (memory_)
    memory_->unmapShared(b.address);
  else
    munmap(reinterpret_cast<void*>(b.address), b.size);
  ::close(b.fd);
  if (b.created) {
    std::string sys = systemName(b.name);
    shm_unlink(sys.c_str());
    forgetOwnName(sys);
  }
}

}  // namespace quenlor::platform
