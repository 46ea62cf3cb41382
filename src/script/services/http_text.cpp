/*
 * Cuts up and rewrites the text of HTTP messages: URLs, line ends, header fields and chunked
 * bodies. The string view functions hold the logic and keep no state between calls, while several
 * have a Value form that takes its argument through toString, calls the view form and wraps the
 * result again. Malformed input is not reported as an error: the parsers fall back on a default
 * such as 0, or stop at the end of the input, so a caller that must refuse it has to check the
 * result.
 */
#include "script/services/http_text.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace quenlor::http {

namespace {

Value bytesText(std::string_view s) { return Value::text(s); }

// A port as the value notation reads it: blanks skipped, one number, the
// rest ignored; 0 when no number starts there.
Value readNumber(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n')) ++i;
  const char* first = s.data() + i;
  const char* last = s.data() + s.size();
  std::int64_t whole = 0;
  auto [endInt, errInt] = std::from_chars(first, last, whole);
  // A whole number counts only when no '.' or exponent follows: "80x" gives 80, but "8.5" is read
  // again from the same start as a double. Digits too large for 64 bits fail here and also go on
  // to that second reading.
  if (errInt == std::errc() && (endInt == last || (*endInt != '.' && *endInt != 'e' && *endInt != 'E')))
    return Value(whole);
  double d = 0;
  auto [endD, errD] = std::from_chars(first, last, d);
  // from_chars also accepts "inf" and "nan"; isfinite turns them away, so they end as 0 like text
  // without a number.
  if (errD == std::errc() && std::isfinite(d)) return Value(d);
  return Value(0);
}

}  // namespace

std::int64_t findRecordBy(const Value& value, const Value& list, std::int64_t n) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].at1(n) == value) return static_cast<std::int64_t>(i + 1);
  return 0;
}

UrlParts splitUrl(std::string_view url) {
  if (std::size_t at = url.find("//"); at != std::string_view::npos) url.remove_prefix(at + 2);
  UrlParts parts;
  std::string_view hostPart = url;
  parts.path.assign(1, '/');
  if (std::size_t slash = url.find('/'); slash != std::string_view::npos) {
    hostPart = url.substr(0, slash);
    parts.path = std::string(url.substr(slash));
  }
  if (std::size_t colon = hostPart.find(':'); colon != std::string_view::npos) {
    parts.host = std::string(hostPart.substr(0, colon));
    parts.port = readNumber(hostPart.substr(colon + 1));
  } else {
    parts.host = std::string(hostPart);
    parts.port = Value(80);
  }
  return parts;
}

Value splitUrl(const Value& url) {
  UrlParts p = splitUrl(toString(url));
  return Value::list({bytesText(p.host), p.port, bytesText(p.path)});
}

std::string crLfToLf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != '\r') {
      out += text[i++];
      continue;
    }
    std::size_t run = i;
    while (run < text.size() && text[run] == '\r') ++run;
    // The whole run of CRs is measured before deciding: "a\r\r\nb" becomes "a\nb", while a run
    // before another character or at the end of the text is copied unchanged.
    if (run < text.size() && text[run] == '\n') {
      out += '\n';
      i = run + 1;
    } else {
      out.append(text.substr(i, run - i));
      i = run;
    }
  }
  return out;
}

Value crLfToLf(const Value& text) { return bytesText(crLfToLf(toString(text))); }

std::string lfToCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

Value lfToCrLf(const Value& text) { return bytesText(lfToCrLf(toString(text))); }

HeaderFields parseHeaderFields(std::string_view header) {
  std::string text(header);
  // The added LF ends a last line that came without one.
  text += '\n';
  HeaderFields fields;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t colon = text.find(':', pos);
    if (colon == std::string::npos) break;
    std::string name = text.substr(pos, colon - pos);
    pos = colon + 2;
    // A ':' that ends the header lands here: "A:" became "A:\n", the colon is at 1 and pos is 3,
    // the size of the text, so the value is empty.
    if (pos >= text.size()) {
      fields.emplace_back(std::move(name), std::string());
      break;
    }
    std::size_t lf = text.find('\n', pos);
    if (lf == std::string::npos) lf = text.size();
    fields.emplace_back(std::move(name), text.substr(pos, lf - pos));
    pos = lf + 1;
  }
  return fields;
}

Value parseHeaderFields(const Value& header) {
  std::vector<Value> pairs;
  for (auto& [name, value] : parseHeaderFields(toString(header)))
    pairs.push_back(Value::list({bytesText(name), bytesText(value)}));
  return Value::list(std::move(pairs));
}

std::uint64_t chunkSize(std::string_view line, bool* digits) {
  std::uint64_t size = 0;
  bool any = false;
  for (char c : line) {
    // clang-format off
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else break;
    any = true;
    // Once a further shift would push bits out, the size sticks at the maximum instead of wrapping
    // to a small number. "1a" gives 1 * 16 + 10 = 26.
    size = size > (std::numeric_limits<std::uint64_t>::max() >> 4) ? std::numeric_limits<std::uint64_t>::max()
                                                                      : (size << 4) | static_cast<std::uint64_t>(d);
    // clang-format on
  }
  if (digits) *digits = any;
  return size;
}

std::string dechunk(std::string_view body) {
  std::string out;
  while (true) {
    std::size_t lf = body.find('\n');
    if (lf == std::string_view::npos) break;
    // A size of 0 does not end the loop. The CR LF after a chunk's data is itself read as a size
    // line without digits and copies nothing, so "3\r\nabc\r\n0\r\n\r\n" yields "abc".
    std::uint64_t size = chunkSize(body.substr(0, lf));
    body.remove_prefix(lf + 1);
    // The comparison is made in 64 bits before narrowing, so even a saturated size is cut to what
    // is left.
    std::size_t n = size < body.size() ? static_cast<std::size_t>(size) : body.size();
    out.append(body.substr(0, n));
    if (n == body.size()) break;
    body.remove_prefix(n);
  }
  return out;
}

Value dechunk(const Value& body) { return bytesText(dechunk(toString(body))); }

}  // namespace quenlor::http
