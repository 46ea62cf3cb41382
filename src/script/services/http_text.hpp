#pragma once
// The text operations of the HTTP download, as pure functions. Each works on
// bytes (one character per byte received) in one pass; the Value forms take
// and give texts as lists of character codes.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/value.hpp"

namespace quenlor::http {

// The position (from 1) of the first record whose field n equals value; 0
// when none does.
std::int64_t findRecordBy(const Value& value, const Value& list, std::int64_t n);

struct UrlParts {
  std::string host;
  Value port;  // 80 when the URL names none; 0 when what follows ":" is no number
  std::string path;
};
// Everything up to the first "//" is dropped; host[:port] then the path from
// the first "/" ("/" when there is none).
UrlParts splitUrl(std::string_view url);
Value splitUrl(const Value& url);  // {host, port, path}

// Every CR LF (with any run of CRs before the LF) becomes LF; other CRs stay.
std::string crLfToLf(std::string_view text);
Value crLfToLf(const Value& text);
// Every LF not already after a CR becomes CR LF.
std::string lfToCrLf(std::string_view text);
Value lfToCrLf(const Value& text);

// The {name, value} pairs of a header whose lines end in LF: the name runs to
// the next ":" (across lines), one character after it is skipped and the value
// runs to the next LF. Remaining text without a ":" ends the list.
using HeaderFields = std::vector<std::pair<std::string, std::string>>;
HeaderFields parseHeaderFields(std::string_view header);
Value parseHeaderFields(const Value& header);

// The data of a chunked body: size lines read as leading hexadecimal digits
// (none: 0), each chunk cut to what is left; text after the last LF dropped.
std::string dechunk(std::string_view body);
Value dechunk(const Value& body);

// The leading hexadecimal digits of a line, case-blind, saturating at the
// largest 64-bit value; digits tells whether there was at least one.
std::uint64_t chunkSize(std::string_view line, bool* digits = nullptr);

}  // namespace quenlor::http
