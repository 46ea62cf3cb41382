#include "files/binary_value.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/print_notation.hpp"

namespace quenlor {

bool isByteString(const Value& list) { return list.isByteString(); }

namespace {

// Writes a number (or, with kind 1 or 2, a length) with its header.
void writeNumber(std::string& out, const Value& v, unsigned kind) {
  double d = v.asDouble();
  bool whole;
  std::uint64_t m = 0;
  bool negative = false;
  if (v.isInt()) {
    std::int64_t i = v.rawInt();
    negative = i < 0;
    m = negative ? (0 - static_cast<std::uint64_t>(i)) : static_cast<std::uint64_t>(i);
    whole = m <= 4294967295ULL;
  } else {
    negative = d < 0;
    double a = std::fabs(d);
    whole = std::isfinite(a) && std::trunc(a) == a && a <= 4294967295.0;
    if (whole) m = static_cast<std::uint64_t>(a);
  }
  unsigned char kindBits = static_cast<unsigned char>(kind << 4);
  if (!whole) {
    out.push_back(static_cast<char>(kindBits | 8));
    std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
    for (int k = 0; k < 8; ++k) out.push_back(static_cast<char>((bits >> (8 * k)) & 0xFF));
    return;
  }
  int size = m == 0 ? 0 : (m <= 0xFF ? 1 : (m <= 0xFFFF ? 2 : 4));
  int code = (negative && size) ? 16 - size : size;
  out.push_back(static_cast<char>(kindBits | code));
  for (int k = 0; k < size; ++k) out.push_back(static_cast<char>((m >> (8 * k)) & 0xFF));
}

// Never freed: static values may be decoded during exit after thread-locals are gone.
thread_local ValueStack* t_elements = nullptr;

// A list the decoder has opened: where its elements start on the stack and
// how many are still to come.
struct OpenList {
  std::size_t base;
  std::uint64_t left;
};
thread_local std::vector<OpenList>* t_open = nullptr;  // never freed, as t_elements

class Decoder {
 public:
  Decoder(std::string_view data, std::size_t pos) : d_(data), p_(pos) {}
  std::size_t pos() const { return p_; }

  // One value and every list inside it, without recursion: values built by
  // scripts may nest deeper than the stack allows in any build. Elements
  // collect on one stack shared by every level, so a list costs a single
  // allocation.
  BinaryResult read() {
    if (!t_elements) t_elements = new ValueStack();
    if (!t_open) t_open = new std::vector<OpenList>();
    ValueStack& stack = *t_elements;
    std::vector<OpenList>& open = *t_open;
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

}  // namespace

namespace {

// A number, a byte string, or (false) a list of other elements whose header
// alone was written.
bool encodeFlat(std::string& out, const Value& v) {
  if (!v.isList()) {
    writeNumber(out, v, 0);
    return true;
  }
  std::size_t n = v.size();
  std::string_view bytes;
  if (v.bytesView(bytes)) {
    writeNumber(out, Value(static_cast<std::int64_t>(n)), 2);
    out.append(bytes);
    return true;
  }
  if (v.isByteString()) {  // whole doubles 0..255 count as bytes too
    writeNumber(out, Value(static_cast<std::int64_t>(n)), 2);
    for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<char>(v[i].asInt()));
    return true;
  }
  writeNumber(out, Value(static_cast<std::int64_t>(n)), 1);
  return false;
}

}  // namespace

void encodeBinaryValue(std::string& out, const Value& v) {
  if (encodeFlat(out, v)) return;
  // Iterative, as the decoder.
  struct Frame {
    const Value* elems;
    std::size_t n, i;
  };
  std::vector<Frame> stack{{v.elementsData(), v.size(), 0}};
  while (!stack.empty()) {
    Frame& f = stack.back();
    if (f.i == f.n) {
      stack.pop_back();
      continue;
    }
    const Value& e = f.elems[f.i++];
    if (!encodeFlat(out, e)) stack.push_back({e.elementsData(), e.size(), 0});  // may move f; not used after
  }
}

std::string encodeBinaryValue(const Value& v) {
  std::string out;
  encodeBinaryValue(out, v);
  return out;
}

BinaryResult decodeBinaryValue(std::string_view data, std::size_t& pos) {
  Decoder d(data, pos);
  BinaryResult r = d.read();
  pos = d.pos();
  return r;
}

}  // namespace quenlor
