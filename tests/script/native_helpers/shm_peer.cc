// The other program of the shared-memory tests.
//   shm_peer create NAME TEXT  makes block "/NAME", writes TEXT and a zero
//                              byte, says "ready", waits for a line on
//                              standard input, then removes the block;
//   shm_peer read NAME         prints the text at the start of block "/NAME";
//   shm_peer leave NAME        makes NAME through the program's own shared
//                              memory and exits without closing it;
//   shm_peer shrink NAME SIZE  cuts block "/NAME" to SIZE bytes and exits.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "platform/shared_memory.hpp"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  std::string mode = argv[1];
  std::string name = std::string("/") + argv[2];
  if (mode == "create" && argc >= 4) {
    int fd = shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd < 0 || ftruncate(fd, 4096) != 0) return 3;
    auto* p = static_cast<char*>(mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
    if (p == MAP_FAILED) return 4;
    std::strcpy(p, argv[3]);
    std::cout << "ready" << std::endl;
    std::string line;
    std::getline(std::cin, line);
    shm_unlink(name.c_str());
    return 0;
  }
  if (mode == "read") {
    int fd = shm_open(name.c_str(), O_RDONLY, 0);
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0 || info.st_size <= 0) return 3;
    auto size = static_cast<std::size_t>(info.st_size);
    auto* p = static_cast<const char*>(mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0));
    if (p == MAP_FAILED) return 4;
    std::cout << std::string(p, strnlen(p, size)) << std::endl;
    return 0;
  }
  if (mode == "shrink" && argc >= 4) {
    int fd = shm_open(name.c_str(), O_RDWR, 0);
    if (fd < 0 || ftruncate(fd, std::stol(argv[3])) != 0) return 3;
    close(fd);
    return 0;
  }
  if (mode == "leave") {
    auto* shared = new quenlor::platform::SharedMemory;  // never closed: the exit handler must unlink
    return shared->create(argv[2], 64) > 0 ? 0 : 3;
  }
  return 2;
}
