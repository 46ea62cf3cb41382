/*
 * Carries out byte and word port accesses behind one interface, either on an array of latches or
 * with the processor's own instructions. makePortSpace picks the back end from the settings. A
 * simulated access always succeeds, while a hardware access goes through permit first and returns
 * false, with no port instruction executed, when that refuses.
 */
#include "platform/ports.hpp"

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#define QUENLOR_HAVE_PORT_IO 1
#endif

namespace quenlor::platform {

bool SimulatedPorts::inByte(std::uint32_t port, std::uint8_t& out) {
  out = latches_[port & 0xFFFF];
  return true;
}

bool SimulatedPorts::inWord(std::uint32_t port, std::uint16_t& out) {
  // With 0x34 at port 0x300 and 0x12 at 0x301 this gives 0x1234; a word at 0xFFFF takes its high
  // byte from port 0.
  out = static_cast<std::uint16_t>(latches_[port & 0xFFFF] | (latches_[(port + 1) & 0xFFFF] << 8));
  return true;
}

bool SimulatedPorts::outByte(std::uint32_t port, std::uint8_t value) {
  latches_[port & 0xFFFF] = value;
  return true;
}

bool SimulatedPorts::outWord(std::uint32_t port, std::uint16_t value) {
  latches_[port & 0xFFFF] = static_cast<std::uint8_t>(value);
  latches_[(port + 1) & 0xFFFF] = static_cast<std::uint8_t>(value >> 8);
  return true;
}

#ifdef QUENLOR_HAVE_PORT_IO
namespace {

// Real port instructions, only inside the allowed ranges; permission is asked
// of the system for each range on first use.
class HardwarePorts final : public PortSpace {
 public:
  explicit HardwarePorts(std::vector<PortSettings::Range> allowed) : allowed_(std::move(allowed)) {
    // granted_ runs parallel to allowed_: the same index means the same range.
    granted_.assign(allowed_.size(), false);
  }
  ~HardwarePorts() override {
    for (std::size_t i = 0; i < allowed_.size(); ++i)
      if (granted_[i]) ioperm(allowed_[i].first, allowed_[i].last - allowed_[i].first + 1u, 0);
  }
  bool inByte(std::uint32_t port, std::uint8_t& out) override {
    if (!permit(port, 1)) return false;
    out = inb(static_cast<unsigned short>(port & 0xFFFF));
    return true;
  }
  bool inWord(std::uint32_t port, std::uint16_t& out) override {
    if (!permit(port, 2)) return false;
    out = inw(static_cast<unsigned short>(port & 0xFFFF));
    return true;
  }
  bool outByte(std::uint32_t port, std::uint8_t value) override {
    if (!permit(port, 1)) return false;
    outb(value, static_cast<unsigned short>(port & 0xFFFF));
    return true;
  }
  bool outWord(std::uint32_t port, std::uint16_t value) override {
    if (!permit(port, 2)) return false;
    outw(value, static_cast<unsigned short>(port & 0xFFFF));
    return true;
  }

 private:
  bool permit(std::uint32_t port, unsigned width) {
    std::uint32_t first = port & 0xFFFF;
    // Not masked again: a word at 0xFFFF ends at 0x10000, beyond any 16-bit range end, so it is
    // refused instead of wrapping.
    std::uint32_t last = first + width - 1;
    for (std::size_t i = 0; i < allowed_.size(); ++i) {
      const auto& r = allowed_[i];
      // The whole access must lie in one range; a word straddling two adjacent ranges is refused.
      if (first < r.first || last > r.last) continue;
      if (!granted_[i]) {
        // ioperm takes a count, so 0x378 to 0x37A asks for 3 ports. After a refusal granted_ stays
        // false, and the next access asks again.
        if (ioperm(r.first, r.last - r.first + 1u, 1) != 0) return false;
        granted_[i] = true;
      }
      return true;
    }
    return false;
  }
  std::vector<PortSettings::Range> allowed_;
  std::vector<bool> granted_;
};

}  // namespace
#endif

std::unique_ptr<PortSpace> makePortSpace(const PortSettings& settings) {
#ifdef QUENLOR_HAVE_PORT_IO
  if (settings.hardware && !settings.allowed.empty()) return std::make_unique<HardwarePorts>(settings.allowed);
#endif
  return std::make_unique<SimulatedPorts>();
}

}  // namespace quenlor::platform
