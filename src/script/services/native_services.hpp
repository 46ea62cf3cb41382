#pragma once
// The state behind the script's native commands: the registry of raw memory
// blocks, the shared blocks, the libraries and routines that DLL calls use,
// and the I/O ports. Built once at start-up (a fresh one is the start state)
// and reached by the commands through ScriptEngine::services.

#include <cstddef>
#include <memory>

#include "platform/native_call.hpp"
#include "platform/ports.hpp"
#include "platform/raw_memory.hpp"
#include "platform/shared_memory.hpp"

namespace quenlor::script {

struct NativeServices {
  explicit NativeServices(const platform::PortSettings& ports = {}) : ports(platform::makePortSpace(ports)) {}
  // With at most guardedBlocks allocations of a page or more given
  // unreachable pages beside them (tests lower it).
  NativeServices(const platform::PortSettings& ports, std::size_t guardedBlocks)
      : memory(guardedBlocks), ports(platform::makePortSpace(ports)) {}

  platform::MemoryBlocks memory;
  // Its blocks mapped into the registry's space, fenced like allocations.
  platform::SharedMemory shared{&memory};
  platform::NativeLibraries libraries;
  std::unique_ptr<platform::PortSpace> ports;
};

}  // namespace quenlor::script
