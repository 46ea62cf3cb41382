#include "script/services/http_response.hpp"

#include <algorithm>
#include <cctype>

namespace quenlor::http {

namespace {

constexpr std::size_t kMaxSizeLine = 4096;

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The end of the header's empty line (the first LF followed, after any CRs,
// by another LF) and the first of those LFs; npos while it has not come.
std::size_t headerEnd(const std::string& text, std::size_t from, std::size_t& firstLf) {
  for (std::size_t lf = text.find('\n', from); lf != std::string::npos; lf = text.find('\n', lf + 1)) {
    std::size_t k = lf + 1;
    while (k < text.size() && text[k] == '\r') ++k;
    if (k < text.size() && text[k] == '\n') {
      firstLf = lf;
      return k + 1;
    }
    if (k == text.size()) return std::string::npos;  // CRs up to the end: wait for more
  }
  return std::string::npos;
}

}  // namespace

const char* ResponseReader::feed(std::string_view bytes, const Sink& sink) {
  if (headerDone_) return body(bytes, sink);
  header_.append(bytes);
  std::size_t firstLf = 0;
  std::size_t end = headerEnd(header_, scan_, firstLf);
  if (end == std::string::npos) {
    // The next search starts at an LF that only CRs follow (the empty line
    // may go on in the next bytes), else after what is here.
    std::size_t k = header_.size();
    while (k > scan_ && header_[k - 1] == '\r') --k;
    scan_ = k > scan_ && header_[k - 1] == '\n' ? k - 1 : header_.size();
    return header_.size() > maxHeader_ ? "the response header is too long" : nullptr;
  }
  // The limit counts the whole header with its empty line, as the check
  // above does while the header is still coming: the answer must not depend
  // on how the bytes were split on their way.
  if (end > maxHeader_) return "the response header is too long";

  std::string header = crLfToLf(std::string_view(header_).substr(0, firstLf + 1));
  header.pop_back();
  const std::size_t statusEnd = header.find('\n');
  fields_ = statusEnd == std::string::npos ? HeaderFields{} : parseHeaderFields(header.substr(statusEnd + 1));
  for (const auto& [name, value] : fields_) {
    const std::string key = lower(trim(name));
    if (key == "transfer-encoding") {
      // A list of codings: chunked is the token among them.
      std::string v = lower(value);
      std::size_t at = 0;
      while (at <= v.size()) {
        std::size_t comma = v.find(',', at);
        if (trim(std::string_view(v).substr(at, comma == std::string::npos ? std::string::npos : comma - at)) ==
            "chunked")
          chunked_ = true;
        if (comma == std::string::npos) break;
        at = comma + 1;
      }
    }
    if (key == "content-length" && !contentLength_) {
      std::string_view digits = trim(value);
      if (!digits.empty() && digits.size() < 19 &&
          std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        contentLength_ = std::stoull(std::string(digits));
    }
  }
  headerDone_ = true;
  if (!chunked_ && contentLength_ && *contentLength_ > maxBody_) return "the body is too large";
  if (onHeader)
    if (const char* why = onHeader()) return why;
  std::string rest = header_.substr(end);
  header_.clear();
  header_.shrink_to_fit();
  return body(rest, sink);
}

const char* ResponseReader::body(std::string_view bytes, const Sink& sink) {
  if (bytes.empty()) return nullptr;
  if (chunked_) return dechunk(bytes, sink);
  if (contentLength_) {
    const std::uint64_t room = *contentLength_ - std::min(*contentLength_, bodyBytes_);
    if (bytes.size() > room) bytes = bytes.substr(0, static_cast<std::size_t>(room));
    if (bytes.empty()) return nullptr;
  }
  bodyBytes_ += bytes.size();
  if (bodyBytes_ > maxBody_) return "the body is too large";
  return sink(bytes) ? nullptr : "the body cannot be written";
}

// Size lines are leading hexadecimal digits read saturating; a line without
// any (the empty line after each chunk's data) adds nothing. The lines
// between two pieces of data count together against the size line's limit,
// so that a server sending empty lines without end is cut off; what follows
// the last chunk (trailer fields and their empty line) counts against the
// header's limit.
const char* ResponseReader::dechunk(std::string_view bytes, const Sink& sink) {
  decoded_.clear();
  while (!bytes.empty() && !lastChunk_) {
    if (chunkLeft_ > 0) {
      const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(chunkLeft_, bytes.size()));
      decoded_.append(bytes.substr(0, n));
      bytes.remove_prefix(n);
      chunkLeft_ -= n;
      framing_ = 0;
      if (bodyBytes_ + decoded_.size() > maxBody_) return "the body is too large";
      continue;
    }
    const std::size_t lf = bytes.find('\n');
    sizeLine_.append(bytes.substr(0, lf));
    if (framing_ + sizeLine_.size() > kMaxSizeLine) return "a chunk size line is too long";
    if (lf == std::string_view::npos) break;
    bytes.remove_prefix(lf + 1);
    framing_ += sizeLine_.size() + 1;
    bool digits = false;
    chunkLeft_ = chunkSize(sizeLine_, &digits);
    sizeLine_.clear();
    if (digits && chunkLeft_ == 0) lastChunk_ = true;
  }
  // The trailer's fields end at an empty line: the body is whole there,
  // whether or not the server closes the connection.
  for (std::size_t k = 0; lastChunk_ && !trailerDone_ && k < bytes.size(); ++k) {
    ++trailer_;
    if (bytes[k] == '\n') {
      trailerDone_ = trailerLineBlank_;
      trailerLineBlank_ = true;
    } else if (bytes[k] != '\r') {
      trailerLineBlank_ = false;
    }
  }
  // The limit counts the whole trailer with its empty line, whether it is
  // still coming or came whole in these bytes: the answer must not depend
  // on how the bytes were split on their way.
  if (lastChunk_ && trailer_ > maxHeader_) return "the chunked trailer is too long";
  bodyBytes_ += decoded_.size();
  if (decoded_.empty()) return nullptr;
  return sink(decoded_) ? nullptr : "the body cannot be written";
}

bool ResponseReader::complete() const {
  if (!headerDone_) return false;
  if (chunked_) return trailerDone_;
  return contentLength_ && bodyBytes_ >= *contentLength_;
}

const char* ResponseReader::finish() const {
  if (!headerDone_) return "the response has no header end";
  if (chunked_ && !lastChunk_) return "the chunked body ended before its last chunk";
  if (!chunked_ && contentLength_ && bodyBytes_ < *contentLength_) return "the body is shorter than its Content-Length";
  return nullptr;
}

}  // namespace quenlor::http
