#pragma once
// This machine is a virtual machine whose host takes back the memory the
// guest has freed (free page reporting). A process that then touches memory
// first pays for the host backing each page again: the same fresh-process
// load took 0.29 s or 1.9 s depending on what ran before it. A machine of
// our users has no host to ask, so before a measured fresh process the
// fresh-process summaries touch (and free) enough memory to have it backed
// again. The measured process still pays its own page faults and zeroing.
// QUENLOR_BENCH_COLD=1 skips this, to see the cold figures.

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <sys/mman.h>

namespace quenlor::bench {

// A figure of this process's /proc/self/status in kB (field with its colon:
// "VmRSS:", "VmHWM:", "VmSize:"); -1 when it cannot be read.
inline long statusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::size_t n = std::strlen(field);
  while (std::getline(in, line)) {
    if (line.compare(0, n, field) == 0) return std::atol(line.c_str() + n);
  }
  return -1;
}

inline void warmHostMemory(std::size_t bytes = std::size_t{512} << 20) {
  if (const char* cold = std::getenv("QUENLOR_BENCH_COLD"); cold && *cold == '1') return;
  void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return;
#ifdef MADV_HUGEPAGE
  // The loaders take huge pages; warm the same kind of free blocks.
  ::madvise(p, bytes, MADV_HUGEPAGE);
#endif
  auto* c = static_cast<volatile char*>(p);
  for (std::size_t off = 0; off < bytes; off += 4096) c[off] = 1;
  ::munmap(p, bytes);
}

}  // namespace quenlor::bench
