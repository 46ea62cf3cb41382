#include "toolkit/rich_text.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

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
  static constexpr std::array<std::string_view, 28> names = {
      "colortbl", "stylesheet", "info",     "pict",      "object",   "header",   "headerl",
      "headerr",  "headerf",    "footer",   "footerl",   "footerr",  "footerf",  "footnote",
      "fldinst",  "listtable",  "listoverridetable",     "rsidtbl",  "generator", "themedata",
      "colorschememapping",     "latentstyles",          "datastore", "xmlnstbl", "filetbl",
      "revtbl",   "pgdsctbl",   "shppict"};
  return std::find(names.begin(), names.end(), word) != names.end();
}

// Control words that stand for one character of the Western code page.
int characterWord(std::string_view word) {
  static const std::map<std::string_view, int> chars = {
      {"lquote", 0x91}, {"rquote", 0x92}, {"ldblquote", 0x93}, {"rdblquote", 0x94},
      {"bullet", 0x95}, {"endash", 0x96}, {"emdash", 0x97},    {"emspace", ' '},
      {"enspace", ' '}};
  auto it = chars.find(word);
  return it == chars.end() ? -1 : it->second;
}

struct GroupState {
  TextSpan format;
  int unicodeSkip = 1;   // \ucN: fallback characters after \uN
  bool skip = false;     // inside a destination whose text is dropped
  bool fontTable = false;
};

class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}

  RichTextDoc run() {
    stack_.push_back(GroupState{});
    while (pos_ < in_.size()) {
      char c = in_[pos_];
      if (c == '{') {
        ++pos_;
        stack_.push_back(stack_.back());
        destinationPending_ = true;
        continue;
      }
      if (c == '}') {
        ++pos_;
        endGroup();
        if (stack_.empty()) break;  // the document's own group has closed
        continue;
      }
      if (c == '\\') {
        controlSequence();
        continue;
      }
      ++pos_;
      if (c == '\r' || c == '\n') continue;  // line breaks of the file are not text
      destinationPending_ = false;
      character(static_cast<unsigned char>(c));
    }
    return std::move(doc_);
  }

 private:
  GroupState& state() { return stack_.back(); }

  void endGroup() {
    // A font entry ends with its group; a skipped group inside one does not.
    if (state().fontTable && !state().skip) finishFontName();
    pendingSkip_ = 0;  // fallback characters never reach past their group
    stack_.pop_back();
    destinationPending_ = false;
  }

  // One character of text (after escapes), in the current group's state.
  void character(unsigned char c) {
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    GroupState& s = state();
    if (s.skip) return;
    if (s.fontTable) {
      if (c == ';') {
        finishFontName();
      } else {
        fontName_.push_back(static_cast<char>(c));
      }
      return;
    }
    char ch = static_cast<char>(c);
    doc_.append(s.format, std::string_view(&ch, 1));
  }

  void finishFontName() {
    if (fontIndex_ >= 0 && !fontName_.empty()) {
      std::string name = fontName_;
      while (!name.empty() && name.back() == ' ') name.pop_back();
      while (!name.empty() && name.front() == ' ') name.erase(name.begin());
      fonts_[fontIndex_] = name;
    }
    fontName_.clear();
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
      case '}':
        character(static_cast<unsigned char>(c));
        return;
      case '\'': {
        int hi = pos_ < in_.size() ? hexValue(in_[pos_]) : -1;
        int lo = pos_ + 1 < in_.size() ? hexValue(in_[pos_ + 1]) : -1;
        if (hi < 0 || lo < 0) return;  // a broken escape is dropped
        pos_ += 2;
        character(static_cast<unsigned char>(hi * 16 + lo));
        return;
      }
      case '~':
        character(0xA0);
        return;
      case '_':
        character('-');
        return;
      case '\n':
      case '\r':
        paragraph();
        return;
      case '*':
        // "{\*\word ...}": a destination this reader does not know is skipped
        if (wasPending) starred_ = true;
        return;
      default:
        return;  // \- (optional hyphen), \| and the like show nothing
    }
  }

  void paragraph() {
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    if (!state().skip && !state().fontTable) doc_.append(state().format, "\n");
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

    TextSpan& f = s.format;
    if (word == "par" || word == "line") {
      if (!s.skip) doc_.append(f, "\n");
    } else if (word == "tab") {
      if (!s.skip) doc_.append(f, "\t");
    } else if (word == "b") {
      f.bold = !hasParam || param != 0;
    } else if (word == "i") {
      f.italic = !hasParam || param != 0;
    } else if (word == "ul") {
      f.underline = !hasParam || param != 0;
    } else if (word == "ulnone") {
      f.underline = false;
    } else if (word == "plain") {
      f.bold = f.italic = f.underline = false;
      f.font.clear();
      f.halfPoints = 0;
    } else if (word == "f") {
      // The document's default font is the box's own font.
      int index = hasParam ? param : 0;
      auto it = fonts_.find(index);
      f.font = (index == defaultFontIndex_ || it == fonts_.end()) ? std::string() : it->second;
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
        character(static_cast<unsigned char>(code));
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
  RichTextDoc doc_;
  std::map<int, std::string> fonts_;
  int defaultFontIndex_ = 0;
  int fontIndex_ = -1;
  std::string fontName_;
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
    writeEscaped(out, fonts[i]);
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
