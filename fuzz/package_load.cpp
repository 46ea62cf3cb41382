// The package loader (absolute load) on an arbitrary file: never crashes, a
// file it refuses leaves the agent as it was, and what it loaded is written
// and read back stably (the first writing may round numbers to ten digits;
// from the second on the text stays the same).
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/agent.hpp"
#include "files/agent_file.hpp"
#include "files/package_file.hpp"

using namespace quenlor;

namespace {

// One in-memory file, rewritten for every input: the loader reads a path.
const std::string& inputPath() {
  static const std::string path = [] {
    int fd = ::memfd_create("package", 0);
    if (fd < 0) std::abort();
    return "/proc/self/fd/" + std::to_string(fd);
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = inputPath();
  const int fd = std::atoi(path.c_str() + path.rfind('/') + 1);
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
  Agent agent;
  PackageLoadResult r = loadPackageAbsolute(agent, path);
  // A plain file always opens; one without a package block changes nothing.
  if (r.status == PackageLoadStatus::NotAPackage) {
    if (formatAgentFile(agent) != formatAgentFile(Agent())) std::abort();
    return 0;
  }
  if (r.status != PackageLoadStatus::Loaded) std::abort();
  Agent second;
  readAgentText(second, formatAgentFile(agent));
  const std::string text = formatAgentFile(second);
  Agent third;
  readAgentText(third, text);
  if (formatAgentFile(third) != text) std::abort();
  return 0;
}
