#include "files/binary_agent_file.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "files/binary_value.hpp"
#include "files/safe_write.hpp"

namespace quenlor {

namespace {

constexpr std::size_t kSpillBytes = 1 << 20;

// Appends the encoding with every byte 10 stored as 13, 10.
void appendWithLineEnds(std::string& out, std::string_view encoded) {
  const char* p = encoded.data();
  const char* end = p + encoded.size();
  while (p < end) {
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    if (!lf) {
      out.append(p, static_cast<std::size_t>(end - p));
      break;
    }
    out.append(p, static_cast<std::size_t>(lf - p));
    out += "\r\n";
    p = lf + 1;
  }
}

// The header of a list of n encoded elements, taken from the encoder itself:
// a list of n empty lists is that header and n one-byte elements.
std::string listHeader(std::size_t n) {
  std::string whole = encodeBinaryValue(Value::filled(n, Value::list()));
  return whole.substr(0, whole.size() - n);
}

// Encodes element by element so that only one table's encoding is held at a
// time.
bool produceBinaryAgent(const Agent& agent, std::string& out, SafeFileWriter* spill) {
  const Value list = binaryAgentList(agent);
  std::string encoded;
  auto flush = [&] {
    if (spill && out.size() >= kSpillBytes) {
      if (!spill->write(out)) return false;
      out.clear();
    }
    return true;
  };
  if (list.isByteString()) {  // every table a small number: one byte string
    encodeBinaryValue(encoded, list);
    appendWithLineEnds(out, encoded);
    return true;
  }
  appendWithLineEnds(out, listHeader(list.size()));
  for (std::size_t i = 0; i < list.size(); ++i) {
    encoded.clear();
    encodeBinaryValue(encoded, list[i]);
    appendWithLineEnds(out, encoded);
    if (!flush()) return false;
  }
  return true;
}

}  // namespace

Value binaryAgentList(const Agent& agent) {
  std::vector<Value> items;
  items.reserve(binaryListOrder().size());
  for (const TableInfo* row : binaryListOrder()) items.push_back(slotValue(agent, *row));
  return Value::list(std::move(items));
}

std::string formatBinaryAgentFile(const Agent& agent) {
  std::string out;
  produceBinaryAgent(agent, out, nullptr);
  return out;
}

bool writeBinaryAgentFile(const Agent& agent, const std::string& path, std::string* error) {
  return writeFileSafely(
      path,
      [&agent](SafeFileWriter& w) {
        std::string out;
        return produceBinaryAgent(agent, out, &w) && w.write(out);
      },
      error);
}

namespace {

// Copies [r, stop) to w, dropping each 13 that a 10 directly follows, and
// returns where writing ended. A 13 that is the last byte is not written:
// heldCr tells, and the next bytes decide. The write position never passes
// r (in place, w == r at first), and a block of 16 is stored only after it
// has been read whole. 13s are one byte in a few hundred, so blocks of 16
// go without a search and a call each; a block with a 13 in it is stored
// whole too once the write position is 16 bytes behind, as it soon is.
unsigned char* collapseRun(unsigned char* w, const unsigned char* r, const unsigned char* stop, bool& heldCr) {
#if defined(__SSE2__)
  const __m128i crs = _mm_set1_epi8('\r');
  while (stop - r >= 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r));
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, crs)));
    if (!mask) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(w), x);
      w += 16;
      r += 16;
      continue;
    }
    const unsigned i = static_cast<unsigned>(__builtin_ctz(mask));
    if (r - w >= 16)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(w), x);  // reaches no byte not yet read
    else
      for (unsigned k = 0; k <= i; ++k) w[k] = r[k];  // forward: w is never after r
    // w[i] is the 13: kept unless a 10 follows.
    r += i + 1;
    if (r == stop) {
      heldCr = true;
      return w + i;
    }
    w += *r == '\n' ? i : i + 1;
  }
#endif
  while (r < stop) {
    const auto* cr = static_cast<const unsigned char*>(std::memchr(r, '\r', static_cast<std::size_t>(stop - r)));
    const unsigned char* to = cr ? cr : stop;
    if (w != r) std::memmove(w, r, static_cast<std::size_t>(to - r));
    w += to - r;
    if (!cr) break;
    r = cr + 1;
    if (r == stop) {
      heldCr = true;
      break;
    }
    if (*r != '\n') *w++ = '\r';
  }
  return w;
}

// In place: a 13 directly followed by a 10 is dropped.
void collapseLineEnds(std::string& bytes) {
  auto* base = reinterpret_cast<unsigned char*>(bytes.data());
  bool heldCr = false;
  unsigned char* w = collapseRun(base, base, base + bytes.size(), heldCr);
  if (heldCr) *w++ = '\r';  // the last byte: no 10 follows it
  bytes.resize(static_cast<std::size_t>(w - base));
}

// The file read in pieces for the decoder, a 13 directly followed by a 10
// dropped on the way in: the file is never held whole, and no second pass
// moves it.
class LineEndInput : public BinaryInput {
 public:
  LineEndInput(FileReadStream& file, std::string* error) : file_(file), error_(error) {
    total = file.sizeHint();
    p = end = buffer_.data();
  }

  bool refill(std::size_t need) override {
    std::size_t have = static_cast<std::size_t>(end - p);
    if (have >= need) return true;
    if (have && p != buffer_.data()) std::memmove(buffer_.data(), p, have);
    std::size_t used = have;
    while (used < need && !ended_) {
      // One byte of room before the new bytes for a 13 held back from the last piece.
      if (buffer_.size() < used + 1 + kPieceBytes) buffer_.resize(std::max(buffer_.size() * 2, used + 1 + kPieceBytes));
      unsigned char* raw = buffer_.data() + used + 1;
      long got = file_.read(reinterpret_cast<char*>(raw), kPieceBytes, error_);
      if (got <= 0) {
        failed_ = got < 0;
        ended_ = true;
        if (heldCr_) buffer_[used++] = '\r';
        heldCr_ = false;
        break;
      }
      used = collapse(used, raw, static_cast<std::size_t>(got));
    }
    p = buffer_.data();
    end = p + used;
    return used >= need;
  }

  bool failed() const { return failed_; }

 private:
  // Small enough that a piece is still in the core's own cache when the
  // decoder reads it (pieces of 1 MB were read back from memory: a load
  // writes far more than that between two refills).
  static constexpr std::size_t kPieceBytes = 1 << 16;

  // Writes raw[0, n) after the first `used` bytes, dropping each 13 that a 10
  // follows; a 13 at the very end waits for the next piece. Writing never
  // overtakes reading: raw starts one byte after the write position.
  std::size_t collapse(std::size_t used, const unsigned char* r, std::size_t n) {
    unsigned char* w = buffer_.data() + used;
    const unsigned char* stop = r + n;
    if (heldCr_) {
      heldCr_ = false;
      if (*r != '\n') *w++ = '\r';
    }
    w = collapseRun(w, r, stop, heldCr_);
    return static_cast<std::size_t>(w - buffer_.data());
  }

  FileReadStream& file_;
  std::string* error_;
  std::vector<unsigned char> buffer_ = std::vector<unsigned char>(1 + kPieceBytes);
  bool heldCr_ = false;
  bool ended_ = false;
  bool failed_ = false;
};

BinaryAgentStatus applyBinaryAgent(Agent& agent, BinaryResult r) {
  const auto& order = binaryListOrder();
  if (r.status != 0 || !r.value.isList() || r.value.size() != order.size()) return BinaryAgentStatus::Corrupt;
  for (std::size_t i = 0; i < order.size(); ++i) slotValue(agent, *order[i]) = r.value[i];
  return BinaryAgentStatus::Loaded;
}

}  // namespace

BinaryAgentStatus readBinaryAgentBytes(Agent& agent, std::string_view fileBytes) {
  std::string bytes(fileBytes);
  collapseLineEnds(bytes);
  std::size_t pos = 0;
  BinaryResult r = decodeBinaryValue(bytes, pos);
  bytes.clear();
  bytes.shrink_to_fit();
  return applyBinaryAgent(agent, std::move(r));
}

BinaryAgentStatus readBinaryAgentFile(Agent& agent, const std::string& path, std::string* error) {
  FileReadStream file;
  if (!file.open(path, error)) return BinaryAgentStatus::CannotOpen;
  LineEndInput in(file, error);
  BinaryResult r = decodeBinaryValue(in);
  if (in.failed()) return BinaryAgentStatus::CannotOpen;
  return applyBinaryAgent(agent, std::move(r));
}

}  // namespace quenlor
