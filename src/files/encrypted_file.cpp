#include "files/encrypted_file.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "core/print_notation.hpp"

namespace quenlor {
namespace {

// The digits of the password value's length, as character codes.
std::string lengthDigits(const Value& passwordValue) {
  return std::to_string(passwordValue.isList() ? passwordValue.size() : 0);
}

// One value in print notation; a part that holds none reads as 0.
Value readPart(std::string_view text) {
  ParseResult r = parseValue(text);
  return r.status == 0 ? r.value : Value(0);
}

// The scrambled form of each byte value as the printer writes it, and the
// way back. Scrambling a byte draws nothing, so a file's content part is
// these forms joined by commas: printing them straight from the table gives
// the same text as printing the scrambled list, without building it.
struct ByteForms {
  std::array<std::string, 256> printed;
  std::unordered_map<std::string_view, unsigned char> back;
  // The way back for reading: each form packed into two words (its bytes,
  // zero-padded) in a small open table, so a token is looked up without
  // hashing a string. Only when every form fits in sixteen bytes.
  struct Slot {
    std::uint64_t low = 0, high = 0;
    std::uint16_t length = 0;  // 0: free (no form is empty)
    unsigned char byte = 0;
  };
  static constexpr std::size_t kSlots = 1024;
  std::array<Slot, kSlots> slots{};
  bool packed = false;

  static std::size_t slotOf(std::uint64_t low, std::uint64_t high, std::size_t length) {
    std::uint64_t h = (low * 0x9E3779B97F4A7C15ULL) ^ (high * 0xC2B2AE3D27D4EB4FULL) ^ length;
    h ^= h >> 29;
    return static_cast<std::size_t>(h * 0x94D049BB133111EBULL >> 54) & (kSlots - 1);
  }
  // The byte a packed token stands for, or -1.
  int find(std::uint64_t low, std::uint64_t high, std::size_t length) const {
    for (std::size_t at = slotOf(low, high, length);; at = (at + 1) & (kSlots - 1)) {
      const Slot& slot = slots[at];
      if (slot.length == 0) return -1;
      if (slot.length == length && slot.low == low && slot.high == high) return slot.byte;
    }
  }
};

// Up to sixteen bytes of text as two words, zero-padded.
void pack(const char* text, std::size_t length, std::uint64_t& low, std::uint64_t& high) {
  unsigned char bytes[16] = {};
  std::memcpy(bytes, text, length);
  std::memcpy(&low, bytes, 8);
  std::memcpy(&high, bytes + 8, 8);
}

const ByteForms& byteForms() {
  static const ByteForms forms = [] {
    ByteForms f;
    auto noDraw = [](std::int64_t lo, std::int64_t) { return lo; };
    for (int c = 0; c < 256; ++c) {
      f.printed[c] = valueToText(encryptValue(Value::list({Value(c)}), noDraw)[0]);
    }
    for (int c = 0; c < 256; ++c) f.back.emplace(f.printed[c], static_cast<unsigned char>(c));
    f.packed = true;
    for (const std::string& form : f.printed)
      if (form.empty() || form.size() > 16) f.packed = false;
    for (int c = 0; f.packed && c < 256; ++c) {
      const std::string& form = f.printed[c];
      std::uint64_t low, high;
      pack(form.data(), form.size(), low, high);
      if (f.find(low, high, form.size()) >= 0) continue;  // an equal form: the first one answers, as in back
      std::size_t at = ByteForms::slotOf(low, high, form.size());
      while (f.slots[at].length != 0) at = (at + 1) & (ByteForms::kSlots - 1);
      f.slots[at] = {low, high, static_cast<std::uint16_t>(form.size()), static_cast<unsigned char>(c)};
    }
    return f;
  }();
  return forms;
}

std::string fileText(const Value& passwordValue, std::string_view content, const DrawFn& draw) {
  std::string out = valueToText(passwordValue);
  const std::string digits = lengthDigits(passwordValue);
  if (content.empty()) {
    // The empty list scrambles to a filler pair, which draws.
    Value contentValue = encryptValue(Value::list(), draw);
    for (char digit : digits) contentValue.push(Value(static_cast<std::int64_t>(digit)));
    appendValueText(out, contentValue);
    return out;
  }
  const ByteForms& forms = byteForms();
  out.reserve(out.size() + content.size() * 6 + 16);
  out += '{';
  for (unsigned char c : content) {
    out += forms.printed[c];
    out += ',';
  }
  for (char digit : digits) {
    out += std::to_string(static_cast<int>(digit));
    out += ',';
  }
  out.back() = '}';
  return out;
}

// The content part of a file as this program writes it: the byte forms, then
// the digit codes. Anything else (another printer's forms, -1 marks, damage)
// answers false and goes the general way.
bool readPlainContent(std::string_view part, std::string_view digits, std::string& content) {
  if (part.size() < 2 || part.front() != '{' || part.back() != '}') return false;
  part = part.substr(1, part.size() - 2);
  // The digit codes are the last tokens; before them at least one byte form.
  std::size_t end = part.size();
  for (std::size_t i = digits.size(); i-- > 0;) {
    const std::size_t comma = end == 0 ? std::string_view::npos : part.rfind(',', end - 1);
    if (comma == std::string_view::npos) return false;
    if (part.substr(comma + 1, end - comma - 1) != std::to_string(static_cast<int>(digits[i]))) return false;
    end = comma;
  }
  const ByteForms& forms = byteForms();
  content.clear();
  content.reserve(end / 4 + 1);
  const char* p = part.data();
  const char* const stop = p + end;
  for (;;) {
    const char* q = p;
    while (q != stop && *q != ',') ++q;
    const auto length = static_cast<std::size_t>(q - p);
    int byte = -1;
    if (forms.packed) {
      if (length >= 1 && length <= 16) {
        std::uint64_t low, high;
        pack(p, length, low, high);
        byte = forms.find(low, high, length);
      }
    } else {
      auto it = forms.back.find(std::string_view(p, length));
      if (it != forms.back.end()) byte = it->second;
    }
    if (byte < 0) return false;
    content.push_back(static_cast<char>(byte));
    if (q == stop) break;
    p = q + 1;
  }
  return true;
}

}  // namespace

std::string encryptFileText(std::string_view content, std::string_view password, const DrawFn& draw) {
  return fileText(encryptValue(Value::text(password), draw), content, draw);
}

std::string encryptFileText(std::string_view content, std::string_view password) {
  return encryptFileText(content, password, processDraw());
}

DecryptResult decryptFileText(std::string_view fileText, std::string_view password) {
  DecryptResult result;
  std::size_t boundary = fileText.find("}{");
  if (boundary == std::string_view::npos) return result;  // no password part: refused as a wrong password

  Value passwordValue = readPart(fileText.substr(0, boundary + 1));
  if (!(decryptValue(passwordValue) == Value::text(password))) return result;

  result.status = DecryptStatus::Damaged;
  if (readPlainContent(fileText.substr(boundary + 1), lengthDigits(passwordValue), result.content)) {
    result.status = DecryptStatus::Ok;
    return result;
  }
  result.content.clear();
  Value contentValue = readPart(fileText.substr(boundary + 1));
  if (!contentValue.isList()) return result;

  // Flat numbers only; -1 is the old end-of-file mark and is no content.
  Value numbers = Value::list();
  numbers.reserve(contentValue.size());
  for (std::size_t i = 0; i < contentValue.size(); ++i) {
    const Value& e = contentValue[i];
    if (!e.isNumber()) return result;
    if (e == Value(-1)) continue;
    numbers.push(e);
  }

  // The trailing digit codes belong to the format, not to the content.
  const std::string digits = lengthDigits(passwordValue);
  if (numbers.size() < digits.size()) return result;
  std::size_t contentSize = numbers.size() - digits.size();
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (!(numbers[contentSize + i] == Value(static_cast<std::int64_t>(digits[i])))) return result;
  }
  numbers.resize(contentSize);

  Value bytes = decryptValue(numbers);
  if (!bytes.isList()) return result;
  std::string content;
  content.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const Value& b = bytes[i];
    if (!b.isNumber()) return result;
    double code = std::trunc(b.asDouble());
    if (!(code >= 0 && code <= 255)) return result;
    content.push_back(static_cast<char>(static_cast<unsigned char>(code)));
  }
  result.status = DecryptStatus::Ok;
  result.content = std::move(content);
  return result;
}

}  // namespace quenlor
