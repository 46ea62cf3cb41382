#include "toolkit/rich_text.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>

namespace quenlor::toolkit {

void RichTextDoc::append(const TextSpan& format, std::string_view text) {
  if (text.empty()) return;
  if (!spans.empty() && spans.back().sameFormat(format)) {
    spans.back().text.append(text);
    return;
  }
  TextSpan span = format;
  span.text.assign(text);
  spans.push_back(std::move(span));
}

std::string RichTextDoc::plainText() const {
  std::string out;
  for (const TextSpan& s : spans) out += s.text;
  return out;
}

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Destinations whose text is not part of the document.
bool isSkippedDestination(std::string_view word) {
  // clang-format off
  static constexpr std::array<std::string_view, 28> names = {
      "colortbl", "stylesheet", "info",     "pict",      "object",   "header",   "headerl",
      "headerr",  "headerf",    "footer",   "footerl",   "footerr",  "footerf",  "footnote",
      "fldinst",  "listtable",  "listoverridetable",     "rsidtbl",  "generator", "themedata",
      "colorschememapping",     "latentstyles",          "datastore", "xmlnstbl", "filetbl",
      "revtbl",   "pgdsctbl",   "shppict"};
  return std::find(names.begin(), names.end(), word) != names.end();
  // clang-format on
}

// Control words that stand for one character of the Western code page.
int characterWord(std::string_view word) {
  static const std::map<std::string_view, int> chars = {{"lquote", 0x91},    {"rquote", 0x92}, {"ldblquote", 0x93},
                                                        {"rdblquote", 0x94}, {"bullet", 0x95}, {"endash", 0x96},
                                                        {"emdash", 0x97},    {"emspace", ' '}, {"enspace", ' '}};
  auto it = chars.find(word);
  return it == chars.end() ? -1 : it->second;
}

// Formats inside the reader name fonts by number, so that a group costs a
// few bytes to copy and neighbouring text compares formats in constant time.
struct Format {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int font = 0;  // an index into the reader's face names; 0 is "" (the box's font)
  int halfPoints = 0;
  bool operator==(const Format&) const = default;
};

struct GroupState {
  Format format;
  int unicodeSkip = 1;  // \ucN: fallback characters after \uN
  bool skip = false;    // inside a destination whose text is dropped
  bool fontTable = false;
};

// Nesting deeper than this shares the deepest group's state, so memory stays
// bounded whatever the input.
constexpr std::size_t kMaxGroupDepth = 10000;

class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) { faceNames_.emplace_back(); }

  RichTextDoc run() {
    stack_.push_back(GroupState{});
    while (pos_ < in_.size()) {
      char c = in_[pos_];
      if (c == '{') {
        ++pos_;
        if (stack_.size() < kMaxGroupDepth) {
          stack_.push_back(stack_.back());
          destinationPending_ = true;
        } else {
          ++overDepth_;
          destinationPending_ = false;
        }
        continue;
      }
      if (c == '}') {
        ++pos_;
        if (overDepth_ > 0) {
          --overDepth_;
          pendingSkip_ = 0;
          destinationPending_ = false;
          continue;
        }
        endGroup();
        if (stack_.empty()) break;  // the document's own group has closed
        continue;
      }
      if (c == '\\') {
        controlSequence();
        continue;
      }
      if (c == '\r' || c == '\n') {  // line breaks of the file are not text
        ++pos_;
        continue;
      }
      destinationPending_ = false;
      const GroupState& s = state();
      if (pendingSkip_ == 0 && !s.skip && !s.fontTable) {
        // A run of plain text goes in at once.
        std::size_t end = pos_ + 1;
        while (end < in_.size() && !isSpecial(in_[end])) ++end;
        appendText(s.format, in_.substr(pos_, end - pos_));
        pos_ = end;
        continue;
      }
      ++pos_;
      character(static_cast<unsigned char>(c));
    }
    return std::move(doc_);
  }

 private:
  static bool isSpecial(char c) { return c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n'; }

  GroupState& state() { return stack_.back(); }

  void appendText(const Format& f, std::string_view text) {
    if (text.empty()) return;
    if (!doc_.spans.empty() && lastFormat_ == f) {
      doc_.spans.back().text.append(text);
      return;
    }
    TextSpan span;
    span.bold = f.bold;
    span.italic = f.italic;
    span.underline = f.underline;
    span.font = faceNames_[static_cast<std::size_t>(f.font)];
    span.halfPoints = f.halfPoints;
    span.text.assign(text);
    doc_.spans.push_back(std::move(span));
    lastFormat_ = f;
  }

  int faceId(const std::string& name) {
    if (name.empty()) return 0;
    auto [it, added] = faceIds_.try_emplace(name, static_cast<int>(faceNames_.size()));
    if (added) faceNames_.push_back(name);
    return it->second;
  }

  void endGroup() {
    // A font entry ends with its group; a skipped group inside one does not.
    if (state().fontTable && !state().skip) finishFontName();
    pendingSkip_ = 0;  // fallback characters never reach past their group
    stack_.pop_back();
    destinationPending_ = false;
  }

  // One character of text (after escapes), in the current group's state.
  // A literal character (written as an escape) is never syntax of the font
  // table: it can stand in a face name, ';' and edge blanks included.
  void character(unsigned char c, bool literal = false) {
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    GroupState& s = state();
    if (s.skip) return;
    if (s.fontTable) {
      if (c == ';' && !literal) {
        finishFontName();
      } else {
        if (literal) {
          if (firstLiteral_ == std::string::npos) firstLiteral_ = fontName_.size();
          literalEnd_ = fontName_.size() + 1;
        }
        fontName_.push_back(static_cast<char>(c));
      }
      return;
    }
    char ch = static_cast<char>(c);
    appendText(s.format, std::string_view(&ch, 1));
  }

  void finishFontName() {
    if (fontIndex_ >= 0 && !fontName_.empty()) {
      // Blanks around the name are layout, unless written as escapes.
      std::size_t b = 0, e = fontName_.size();
      while (b < e && b < firstLiteral_ && fontName_[b] == ' ') ++b;
      while (e > b && e > literalEnd_ && fontName_[e - 1] == ' ') --e;
      fonts_[fontIndex_] = faceId(fontName_.substr(b, e - b));
    }
    fontName_.clear();
    firstLiteral_ = std::string::npos;
    literalEnd_ = 0;
    fontIndex_ = -1;
  }

  void controlSequence() {
    ++pos_;  // the backslash
    if (pos_ >= in_.size()) return;
    char c = in_[pos_];
    if (!isLetter(c)) {
      ++pos_;
      controlSymbol(c);
      return;
    }
    std::size_t start = pos_;
    while (pos_ < in_.size() && isLetter(in_[pos_]) && pos_ - start < 32) ++pos_;
    std::string_view word = in_.substr(start, pos_ - start);
    bool hasParam = false;
    bool negative = false;
    std::int64_t param = 0;
    if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && isDigit(in_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    std::size_t digits = 0;
    while (pos_ < in_.size() && isDigit(in_[pos_])) {
      if (digits < 10) param = param * 10 + (in_[pos_] - '0');
      ++digits;
      ++pos_;
    }
    hasParam = digits > 0;
    if (negative) param = -param;
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;  // the delimiter belongs to the word
    controlWord(word, hasParam, static_cast<int>(std::clamp<std::int64_t>(param, -2147483647, 2147483647)));
  }

  void controlSymbol(char c) {
    bool wasPending = destinationPending_;
    destinationPending_ = false;
    switch (c) {
      case '\\':
      case '{':
      case '}': character(static_cast<unsigned char>(c), true); return;
      case '\'': {
        int hi = pos_ < in_.size() ? hexValue(in_[pos_]) : -1;
        int lo = pos_ + 1 < in_.size() ? hexValue(in_[pos_ + 1]) : -1;
        if (hi < 0 || lo < 0) return;  // a broken escape is dropped
        pos_ += 2;
        character(static_cast<unsigned char>(hi * 16 + lo), true);
        return;
      }
      case '~': character(0xA0); return;
      case '_': character('-'); return;
      case '\n':
      case '\r': paragraph(); return;
      case '*':
        // "{\*\word ...}": a destination this reader does not know is skipped
        if (wasPending) starred_ = true;
        return;
      default: return;  // \- (optional hyphen), \| and the like show nothing
    }
  }

  void paragraph() {
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    if (!state().skip && !state().fontTable) appendText(state().format, "\n");
  }

  void controlWord(std::string_view word, bool hasParam, int param) {
    bool wasPending = destinationPending_;
    bool wasStarred = starred_;
    destinationPending_ = false;
    starred_ = false;
    GroupState& s = state();

    if (wasPending || wasStarred) {
      if (word == "fonttbl") {
        s.fontTable = true;
        return;
      }
      if (isSkippedDestination(word) || wasStarred) {
        s.skip = true;
        return;
      }
    }
    if (s.fontTable) {
      if (word == "f") {
        finishFontName();
        fontIndex_ = hasParam ? param : 0;
      }
      return;  // family, charset, pitch: nothing the box needs
    }

    // A control word that stands for text counts as one fallback character.
    bool isText = word == "par" || word == "line" || word == "tab" || word == "u" || characterWord(word) >= 0;
    if (isText && pendingSkip_ > 0 && word != "u") {
      --pendingSkip_;
      return;
    }

    Format& f = s.format;
    if (word == "par" || word == "line") {
      if (!s.skip) appendText(f, "\n");
    } else if (word == "tab") {
      if (!s.skip) appendText(f, "\t");
    } else if (word == "b") {
      f.bold = !hasParam || param != 0;
    } else if (word == "i") {
      f.italic = !hasParam || param != 0;
    } else if (word == "ul") {
      f.underline = !hasParam || param != 0;
    } else if (word == "ulnone") {
      f.underline = false;
    } else if (word == "plain") {
      f = Format{};
    } else if (word == "f") {
      // The document's default font is the box's own font.
      int index = hasParam ? param : 0;
      auto it = fonts_.find(index);
      f.font = (index == defaultFontIndex_ || it == fonts_.end()) ? 0 : it->second;
    } else if (word == "deff") {
      defaultFontIndex_ = hasParam ? param : 0;
    } else if (word == "fs") {
      f.halfPoints = hasParam && param > 0 && param < 32768 ? param : 0;
    } else if (word == "uc") {
      s.unicodeSkip = hasParam && param >= 0 && param < 16 ? param : 1;
    } else if (word == "u") {
      pendingSkip_ = 0;
      if (!hasParam) return;
      int code = param < 0 ? param + 65536 : param;
      if (code >= 0 && code <= 255) {
        character(static_cast<unsigned char>(code), true);
        pendingSkip_ = s.unicodeSkip;  // the fallback that follows is dropped
      }
      // Beyond Latin-1 the fallback characters are kept in its place.
    } else if (int ch = characterWord(word); ch >= 0) {
      character(static_cast<unsigned char>(ch));
    }
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  std::vector<GroupState> stack_;
  std::size_t overDepth_ = 0;  // groups opened beyond kMaxGroupDepth, still open
  RichTextDoc doc_;
  Format lastFormat_;  // the format of doc_'s last span
  std::vector<std::string> faceNames_;
  std::unordered_map<std::string, int> faceIds_;
  std::map<int, int> fonts_;  // font table number -> face name index
  int defaultFontIndex_ = 0;
  int fontIndex_ = -1;
  std::string fontName_;
  std::size_t firstLiteral_ = std::string::npos;  // where the name's first escaped character stands
  std::size_t literalEnd_ = 0;                    // just after its last one
  int pendingSkip_ = 0;
  bool destinationPending_ = false;
  bool starred_ = false;
};

void writeEscaped(std::string& out, std::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  for (unsigned char c : text) {
    if (c == '\n') {
      out += "\\par\n";
    } else if (c == '\t') {
      out += "\\tab ";
    } else if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 32 || c >= 127) {
      out += "\\'";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
}

// In the font table ';' ends a name, blanks around it are layout and control
// words are not text: such characters go as escapes, which read back as they are.
void writeFaceName(std::string& out, std::string_view name) {
  static constexpr char hex[] = "0123456789abcdef";
  std::size_t b = 0, e = name.size();
  while (b < e && name[b] == ' ') ++b;
  while (e > b && name[e - 1] == ' ') --e;
  for (std::size_t i = 0; i < name.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (c == ';' || c == '\n' || c == '\t' || (c == ' ' && (i < b || i >= e))) {
      out += "\\'";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      writeEscaped(out, name.substr(i, 1));
    }
  }
}

}  // namespace

RichTextDoc readRtf(std::string_view rtf) {
  if (rtf.substr(0, 5) != "{\\rtf") {
    RichTextDoc doc;
    doc.append(TextSpan{}, rtf);
    return doc;
  }
  return Reader(rtf).run();
}

std::string writeRtf(const RichTextDoc& doc, std::string_view defaultFont) {
  // Font 0 is the box's own font; other faces follow in order of first use.
  std::vector<std::string> fonts{std::string(defaultFont)};
  auto fontIndex = [&](const std::string& face) -> std::size_t {
    if (face.empty()) return 0;
    for (std::size_t i = 1; i < fonts.size(); ++i) {
      if (fonts[i] == face) return i;
    }
    fonts.push_back(face);
    return fonts.size() - 1;
  };
  std::vector<std::size_t> spanFonts;
  for (const TextSpan& s : doc.spans) spanFonts.push_back(fontIndex(s.font));

  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    out += "{\\f" + std::to_string(i) + "\\fnil ";
    writeFaceName(out, fonts[i]);
    out += ";}";
  }
  out += "}\n\\pard\\plain ";

  TextSpan current;  // what \plain leaves: font 0, no size, no styles
  std::size_t currentFont = 0;
  for (std::size_t i = 0; i < doc.spans.size(); ++i) {
    const TextSpan& s = doc.spans[i];
    std::string words;
    if (s.bold != current.bold) words += s.bold ? "\\b" : "\\b0";
    if (s.italic != current.italic) words += s.italic ? "\\i" : "\\i0";
    if (s.underline != current.underline) words += s.underline ? "\\ul" : "\\ulnone";
    if (spanFonts[i] != currentFont) words += "\\f" + std::to_string(spanFonts[i]);
    if (s.halfPoints != current.halfPoints) words += "\\fs" + std::to_string(s.halfPoints);
    if (!words.empty()) out += words + " ";
    writeEscaped(out, s.text);
    current = s;
    currentFont = spanFonts[i];
  }
  out += "}";
  return out;
}

}  // namespace quenlor::toolkit
