#pragma once
// A small RTF reader and writer for what the program streams in and out of
// its rich-edit boxes: paragraphs, tabs, bold, italic and underline, fonts
// from the font table and sizes, "\'hh" and "\uN" escapes. Everything else
// (colour tables, style sheets, pictures, document info, any "\*" destination)
// is skipped. Text is bytes, read and written as the Western code page the
// files carry ("\'e9" is the byte 0xE9).

#include <string>
#include <string_view>
#include <vector>

namespace quenlor::toolkit {

struct TextSpan {
  std::string text;  // '\n' ends a paragraph, '\t' is a tab
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::string font;    // face name; "" = the box's own font
  int halfPoints = 0;  // size in half points; 0 = the box's own size
  bool operator==(const TextSpan&) const = default;
  bool sameFormat(const TextSpan& o) const {
    return bold == o.bold && italic == o.italic && underline == o.underline && font == o.font &&
           halfPoints == o.halfPoints;
  }
};

// Spans in order; neighbours of the same format are merged and no span is empty.
struct RichTextDoc {
  std::vector<TextSpan> spans;
  bool operator==(const RichTextDoc&) const = default;
  // Appends text in a format, merging with the last span when it has the same.
  void append(const TextSpan& format, std::string_view text);
  std::string plainText() const;
};

// Reads RTF. Input that does not begin with "{\rtf" is taken as plain text.
// Never fails: unknown control words are ignored, unbalanced braces are
// tolerated and the document ends with the input.
RichTextDoc readRtf(std::string_view rtf);

// Writes RTF that readRtf reads back to the same document.
std::string writeRtf(const RichTextDoc& doc, std::string_view defaultFont = "Liberation Sans");

}  // namespace quenlor::toolkit
