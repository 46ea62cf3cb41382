#pragma once
// Processor I/O ports for the script's PORTIN and PORTOUT.
//
// By default ports are simulated: 65,536 latch bytes, so what OUT writes,
// IN reads back. A word touches port and port + 1, low byte first. The
// hardware back end (x86 only, ioperm) is used only when the settings name
// it together with the port ranges it may touch.

#include <cstdint>
#include <memory>
#include <vector>

namespace quenlor::platform {

class PortSpace {
 public:
  virtual ~PortSpace() = default;
  // False when the port cannot be used (hardware: outside the allowed ranges
  // or refused by the system). Ports are taken by their low 16 bits.
  virtual bool inByte(std::uint32_t port, std::uint8_t& out) = 0;
  virtual bool inWord(std::uint32_t port, std::uint16_t& out) = 0;
  virtual bool outByte(std::uint32_t port, std::uint8_t value) = 0;
  virtual bool outWord(std::uint32_t port, std::uint16_t value) = 0;
};

class SimulatedPorts final : public PortSpace {
 public:
  SimulatedPorts() : latches_(65536, 0) {}
  bool inByte(std::uint32_t port, std::uint8_t& out) override;
  bool inWord(std::uint32_t port, std::uint16_t& out) override;
  bool outByte(std::uint32_t port, std::uint8_t value) override;
  bool outWord(std::uint32_t port, std::uint16_t value) override;

 private:
  std::vector<std::uint8_t> latches_;
};

// The port back end start-up chooses; the simulated one unless the settings
// ask for hardware access and name the port ranges it may use.
struct PortSettings {
  bool hardware = false;
  struct Range {
    std::uint16_t first, last;  // inclusive
  };
  std::vector<Range> allowed;
};

// The back end for the settings: hardware only on x86 with at least one
// allowed range, else the simulation.
std::unique_ptr<PortSpace> makePortSpace(const PortSettings& settings);

}  // namespace quenlor::platform
