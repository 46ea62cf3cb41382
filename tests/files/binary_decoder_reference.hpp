#pragma once
// The binary value decoder as it was before lists were allocated at their
// announced length: every element collected on a stack, each list moved off
// it when complete. The decoder must give exactly this, on any input.

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/print_notation.hpp"
#include "core/value.hpp"
#include "files/binary_value.hpp"

namespace quenlor::testing {

// A list the decoder has opened: where its elements start on the stack and
// how many are still to come.
struct OpenList {
  std::size_t base;
  std::uint64_t left;
};

class StackDecoder {
 public:
  StackDecoder(std::string_view data, std::size_t pos) : d_(data), p_(pos) {}
  std::size_t pos() const { return p_; }

  // One value and every list inside it, without recursion: values built by
  // scripts may nest deeper than the stack allows in any build. Elements
  // collect on one stack shared by every level, so a list costs a single
  // allocation.
  BinaryResult read() {
    ValueStack stack;
    std::vector<OpenList> open;
    const std::size_t obase = open.size();
    // A list whose element fails gives that element's result unchanged.
    auto fail = [&](BinaryResult r) {
      if (open.size() > obase) stack.truncate(open[obase].base);
      open.resize(obase);
      return r;
    };
    for (;;) {
      Value v;
      if (open.size() > obase && open.back().left == 0) {
        v = stack.takeList(open.back().base);
        open.pop_back();
      } else {
        if (open.size() > obase) {
          if (p_ >= d_.size()) return fail({-1, Value(), false});
          unsigned char h = static_cast<unsigned char>(d_[p_]);
          if ((h >> 4) == 0 && readNumberInline(h, stack)) {
            --open.back().left;
            continue;
          }
        }
        std::uint64_t listLength = 0;
        BinaryResult r = readItem(listLength);
        if (r.status != 0) return fail(std::move(r));
        if (!r.hasValue) {  // a list opens
          if (open.size() - obase >= static_cast<std::size_t>(kMaxValueDepth))
            return fail({1, Value(static_cast<int>(listHeader_)), true});
          open.push_back({stack.size(), listLength});
          continue;
        }
        v = std::move(r.value);
      }
      if (open.size() == obase) return {0, std::move(v), true};
      stack.push(std::move(v));
      --open.back().left;
    }
  }

  // One header and what it carries: a number or a byte string (status 0 with
  // the value), the start of a list (status 0, no value, its length in
  // listLength), or the failure.
  BinaryResult readItem(std::uint64_t& listLength) {
    if (p_ >= d_.size()) return {-1, Value(), false};
    unsigned char header = static_cast<unsigned char>(d_[p_++]);
    int size = header & 0x0F;
    int kind = header >> 4;
    bool negative = false;
    if (size >= 9) {
      negative = true;
      size = 16 - size;
    }
    // Input ending inside a magnitude gives the bytes read so far (0 when none).
    auto cutOff = [&](std::size_t from) {
      if (p_ == from) return BinaryResult{-1, Value(0), true};
      return BinaryResult{-1, Value::text(d_.substr(from, p_ - from)), true};
    };
    Value number;
    if (size == 0) {
      number = Value(0);
    } else if (size == 1 || size == 2 || size == 4) {
      const std::size_t from = p_;
      std::uint64_t m = 0;
      for (int k = 0; k < size; ++k) {
        if (p_ >= d_.size()) return cutOff(from);
        m |= static_cast<std::uint64_t>(static_cast<unsigned char>(d_[p_++])) << (8 * k);
      }
      std::int64_t i = static_cast<std::int64_t>(m);
      number = Value(negative ? -i : i);
    } else if (size == 8 && !negative) {
      const std::size_t from = p_;
      std::uint64_t bits = 0;
      for (int k = 0; k < 8; ++k) {
        if (p_ >= d_.size()) return cutOff(from);
        bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(d_[p_++])) << (8 * k);
      }
      number = Value(std::bit_cast<double>(bits));
    } else {
      return {1, Value(static_cast<int>(header)), true};
    }
    if (kind == 0) return {0, std::move(number), true};
    if (kind != 1 && kind != 2) return {1, Value(static_cast<int>(header)), true};
    // A length must be a whole number of at least 0.
    if (!number.isWhole() || number.asDouble() < 0) return {1, Value(static_cast<int>(header)), true};
    double len = number.asDouble();
    std::uint64_t n = len >= 1.8e19 ? UINT64_MAX : static_cast<std::uint64_t>(len);
    std::size_t left = d_.size() - p_;
    if (kind == 2) {
      if (n > left) {
        Value partial = Value::text(d_.substr(p_, left));
        p_ = d_.size();
        return {-1, std::move(partial), true};
      }
      Value bytes = Value::text(d_.substr(p_, static_cast<std::size_t>(n)));
      p_ += static_cast<std::size_t>(n);
      return {0, std::move(bytes), true};
    }
    listHeader_ = header;
    listLength = n;
    return {0, Value(), false};
  }

 private:
  // The numbers that fill agent tables (codes, indexes, weights) decoded in
  // the list loop without a recursive call; false leaves everything to read().
  bool readNumberInline(unsigned char header, ValueStack& out) {
    int size = header & 0x0F;
    bool negative = size >= 9;
    if (negative) size = 16 - size;
    if (size == 0) {
      out.push(std::int64_t{0});
      ++p_;
      return true;
    }
    if (!(size == 1 || size == 2 || size == 4 || (size == 8 && !negative))) return false;
    if (d_.size() - p_ < static_cast<std::size_t>(1 + size)) return false;
    const unsigned char* b = reinterpret_cast<const unsigned char*>(d_.data()) + p_ + 1;
    std::uint64_t m = 0;
    for (int k = 0; k < size; ++k) m |= static_cast<std::uint64_t>(b[k]) << (8 * k);
    if (size == 8) {
      out.push(std::bit_cast<double>(m));
    } else {
      std::int64_t i = static_cast<std::int64_t>(m);
      out.push(negative ? -i : i);
    }
    p_ += 1 + static_cast<std::size_t>(size);
    return true;
  }

  std::string_view d_;
  std::size_t p_;
  unsigned char listHeader_ = 0;  // the header of the list readItem last opened
};

inline BinaryResult decodeBinaryValueByStack(std::string_view data, std::size_t& pos) {
  StackDecoder d(data, pos);
  BinaryResult r = d.read();
  pos = d.pos();
  return r;
}

}  // namespace quenlor::testing
