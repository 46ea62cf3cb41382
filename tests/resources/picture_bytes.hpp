#pragma once
// Reading back the carried files in tests: little-endian fields and the
// pixels of 24-bit bitmaps as shown (row 0 on top).

#include <cstdint>

#include "resources/bitmap.hpp"

namespace quenlor::resources::testing {

inline std::uint32_t u32(const Bytes& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
inline std::uint16_t u16(const Bytes& b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); }

inline int bmpWidth(const Bytes& bmp) { return static_cast<int>(u32(bmp, 18)); }
inline int bmpHeight(const Bytes& bmp) { return static_cast<int>(u32(bmp, 22)); }

inline Rgb pixel(const Bytes& bmp, int x, int y) {
  std::size_t row = bmpRowSize(bmpWidth(bmp));
  std::size_t at = 54 + row * static_cast<std::size_t>(bmpHeight(bmp) - 1 - y) + static_cast<std::size_t>(x) * 3;
  return Rgb{bmp[at + 2], bmp[at + 1], bmp[at]};
}

}  // namespace quenlor::resources::testing
