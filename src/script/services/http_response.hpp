#pragma once
// Reads an HTTP response as its bytes arrive: the header up to its empty
// line (at most maxHeaderBytes, the empty line included), then the body,
// dechunked when a Transfer-Encoding field names "chunked" (names and the
// token compared without regard to case), cut at Content-Length otherwise. Body bytes go to
// a sink as they are decoded; nothing is converted.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "script/services/http_text.hpp"

namespace quenlor::http {

class ResponseReader {
 public:
  // Receives decoded body bytes; false stops the reading (a failed write).
  using Sink = std::function<bool(std::string_view)>;

  ResponseReader(std::size_t maxHeaderBytes, std::uint64_t maxBodyBytes)
      : maxHeader_(maxHeaderBytes), maxBody_(maxBodyBytes) {}

  // nullptr, or why the response cannot be taken.
  const char* feed(std::string_view bytes, const Sink& sink);
  // At the server's orderly close: nullptr when the body is complete.
  const char* finish() const;
  // True once every byte a Content-Length announced has come, or a chunked
  // body's last chunk and the empty line that ends its trailer: the response
  // is over even while the server keeps the connection open.
  bool complete() const;

  bool headerDone() const { return headerDone_; }
  const HeaderFields& fields() const { return fields_; }
  bool chunked() const { return chunked_; }
  std::uint64_t bodyBytes() const { return bodyBytes_; }
  // Called once, when the header has been read (the sink is opened there).
  std::function<const char*()> onHeader;

 private:
  const char* body(std::string_view bytes, const Sink& sink);
  const char* dechunk(std::string_view bytes, const Sink& sink);

  std::size_t maxHeader_;
  std::uint64_t maxBody_;
  std::string header_;
  std::size_t scan_ = 0;  // where the search for the header's end goes on
  bool headerDone_ = false;
  HeaderFields fields_;
  bool chunked_ = false;
  std::optional<std::uint64_t> contentLength_;
  std::uint64_t bodyBytes_ = 0;
  // Chunked bodies: the size line being read, the data left of the chunk,
  // whether the last chunk (a size of 0 written with a digit) came.
  std::string sizeLine_;
  std::uint64_t chunkLeft_ = 0;
  bool lastChunk_ = false;
  std::uint64_t framing_ = 0;     // bytes of the lines since the last data
  std::uint64_t trailer_ = 0;     // bytes after the last chunk
  bool trailerLineBlank_ = true;  // the trailer line being read is empty so far
  bool trailerDone_ = false;      // the trailer's empty line came
  std::string decoded_;
};

}  // namespace quenlor::http
