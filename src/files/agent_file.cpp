#include "files/agent_file.hpp"

#include <cctype>
#include <memory>
#include <unordered_map>

#include "core/print_notation.hpp"
#include "files/safe_write.hpp"
#include "files/text_lines.hpp"

namespace quenlor {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kSpillBytes = 1 << 20;
constexpr std::size_t kReadChunkBytes = 1 << 20;

bool isMemoryKeyword(std::string_view keyword) { return keyword.find("emory") != std::string_view::npos; }

void appendLine(std::string& out, const Value& v, SafeFileWriter* spill) {
  appendValueText(out, v);
  out += kLineEnd;
  if (spill && out.size() >= kSpillBytes) {
    spill->write(out);
    out.clear();
  }
}

// {capacity, {units}} from the values of a memory block, undoing the flat
// layout; a lone unit list of one element, and every one-element unit, is
// unwrapped.
Value regroupMemoryStore(const Value& values) {
  Value units = values.slice(1, values.size());
  while (units.size() == 1 && units[0].isList() && units[0].size() == 1) units = units[0];
  for (std::size_t i = 0; i < units.size(); ++i) {
    Value u = units[i];
    if (u.isList() && u.size() == 1) units.set(i, u[0]);
  }
  return Value::list({values[0], std::move(units)});
}

// A block's list of values as its table keeps it.
Value finishSection(Value values, std::string_view keyword) {
  if (isMemoryKeyword(keyword) && !values.empty()) return regroupMemoryStore(values);
  return values;
}

Value finishSection(std::vector<Value>& values, std::string_view keyword) {
  Value result = Value::listMoving(values.data(), values.size());
  values.clear();
  return finishSection(std::move(result), keyword);
}

// Reads every block of interest in one pass over the lines, as readSection
// would find each: the first line equal to its name starts it, empty lines
// after it are skipped, then lines are taken up to the next empty line. A
// line may belong to several blocks at once in a damaged file, so each open
// block is fed every line; the line is read as a value only once.
class SectionScanner {
 public:
  explicit SectionScanner(const std::vector<std::string_view>& names) : sections_(names.size()) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      index_.emplace(names[i], static_cast<int>(i));
      sections_[i].name = names[i];
      if (names[i].size() > maxNameLength_) maxNameLength_ = names[i].size();
    }
  }

  void line(std::string_view text) {
    auto it = index_.end();
    if (!text.empty() && text.size() <= maxNameLength_ && text[0] != '{') it = index_.find(text);
    if (!open_.empty()) feedOpen(text, it != index_.end());
    if (it != index_.end()) {
      if (!sections_[it->second].started) {
        sections_[it->second].started = true;
        anyStarted_ = true;
        open_.push_back(it->second);
      }
    }
  }

  bool foundAny() const { return anyStarted_; }

  bool found(std::string_view name) const {
    auto it = index_.find(name);
    return it != index_.end() && sections_[it->second].started;
  }

  // Lines of the block that were not values and were skipped.
  std::size_t skipped(std::string_view name) const {
    auto it = index_.find(name);
    return it == index_.end() ? 0 : sections_[it->second].skipped;
  }

  // The block's elements; {} for a name that was not found.
  Value take(std::string_view name) {
    auto it = index_.find(name);
    if (it == index_.end()) return Value::list();
    Section& s = sections_[it->second];
    if (!s.closed) close(s);
    return std::move(s.result);
  }

 private:
  struct Section {
    std::string_view name;
    bool started = false;
    bool taking = false;
    bool closed = false;
    // Grows by realloc (a large block moves by remapping, its values are not
    // copied one by one); made at the first value.
    std::unique_ptr<ValueStack> values;
    Value result;
    std::size_t skipped = 0;
    bool pendingWord = false;  // a first line that may be a foreign keyword
  };

  // A block is made a list as soon as it ends, so that only the block being
  // read is held twice.
  static void close(Section& s) {
    Value list = s.values ? s.values->takeList(0) : Value::list();
    s.values.reset();
    s.result = finishSection(std::move(list), s.name);
    s.closed = true;
  }

  // keyword: the line is one of the block names.
  void feedOpen(std::string_view text, bool keyword) {
    if (text.empty()) {
      // An empty line ends every block that is taking lines; those still
      // skipping the empty lines after their keyword go on skipping.
      std::size_t keep = 0;
      for (int i : open_) {
        if (sections_[i].taking)
          close(sections_[i]);
        else
          open_[keep++] = i;
      }
      open_.resize(keep);
      return;
    }
    ParseResult r = parseValue(text);
    // A line that is no value is skipped and counted as damage, unless it is
    // the keyword of the next block: every empty block takes that as its one
    // line. A word that is no name of ours (a package's own block, such as
    // TickRate) counts only when more lines of the block follow it.
    const bool wordLike = r.status != 0 && std::isalpha(static_cast<unsigned char>(text[0])) != 0;
    for (std::size_t k = 0; k < open_.size(); ++k) {
      Section& s = sections_[open_[k]];
      const bool first = !s.taking;
      s.taking = true;
      if (s.pendingWord) {
        ++s.skipped;
        s.pendingWord = false;
      }
      if (r.status != 0) {
        if (first && wordLike && !keyword)
          s.pendingWord = true;
        else if (!keyword)
          ++s.skipped;
        continue;
      }
      if (!s.values) s.values = std::make_unique<ValueStack>();
      if (k + 1 == open_.size())
        s.values->push(std::move(r.value));
      else
        s.values->push(Value(r.value));
    }
  }

  std::unordered_map<std::string_view, int> index_;
  std::vector<Section> sections_;
  std::vector<int> open_;
  std::size_t maxNameLength_ = 0;
  bool anyStarted_ = false;
};

// Every reader name of the text block order, STMR's included.
const std::vector<std::string_view>& readerNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> v;
    for (const TableInfo* row : textBlockOrder()) {
      for (std::string_view n : row->fileNames) v.push_back(n);
    }
    return v;
  }();
  return names;
}

bool keepsValueWhenMissing(const TableInfo& row) {
  return isStmr(row) || row.id == TableId::LongTermMemory || row.id == TableId::ShortTermMemory;
}

// Stores what the scan found. Nothing can fail here, so the agent changes
// all at once or, when the file could not be read, not at all.
void applySections(Agent& agent, SectionScanner& scanner, AgentFileSkips* skips) {
  if (skips) skips->clear();
  for (const TableInfo* row : textBlockOrder()) {
    Value v = emptyList();
    for (std::string_view name : row->fileNames) {
      if (scanner.found(name)) {
        if (std::size_t n = scanner.skipped(name); n && skips) skips->push_back({std::string(name), n});
        v = scanner.take(name);
        break;
      }
    }
    if (!keepsValueWhenMissing(*row)) {
      slotValue(agent, *row) = std::move(v);
    } else if (!v.empty()) {
      slotValue(agent, *row) = isStmr(*row) ? v[0] : std::move(v);
    }
  }
}

}  // namespace

void appendSection(std::string& out, const Value& table, std::string_view keyword, SafeFileWriter* spill) {
  out += keyword;
  for (int i = 0; i < 4; ++i) out += kLineEnd;
  const std::size_t n = table.size();
  if (isMemoryKeyword(keyword)) {
    if (n >= 1) appendLine(out, table[0], spill);
    if (n >= 2) {
      Value units = table[1];
      for (std::size_t i = 0; i < units.size(); ++i) appendLine(out, units[i], spill);
    }
    for (std::size_t i = 2; i < n; ++i) appendLine(out, table[i], spill);
  } else {
    // Stops at a failed spill: nothing more of the file is written.
    forEachElement(table, [&](const Value& e) {
      if (spill && !spill->ok()) return false;
      appendLine(out, e, spill);
      return true;
    });
  }
  out += kLineEnd;
  out += kLineEnd;
}

std::string formatSection(const Value& table, std::string_view keyword) {
  std::string out;
  appendSection(out, table, keyword);
  return out;
}

Value readSection(const std::vector<std::string_view>& lines, std::string_view keyword) {
  const std::size_t n = lines.size();
  std::size_t k = 0;
  while (k < n && lines[k] != keyword) ++k;
  if (k + 1 >= n) return Value::list();
  std::size_t i = k + 1;
  while (i + 1 < n && lines[i].empty()) ++i;
  std::vector<Value> values;
  for (; i < n && !lines[i].empty(); ++i) {
    ParseResult r = parseValue(lines[i]);
    if (r.status == 0) values.push_back(std::move(r.value));
  }
  return finishSection(values, keyword);
}

Value readSection(const Value& lines, std::string_view keyword) {
  std::vector<std::string> texts;
  texts.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) texts.push_back(toString(lines[i]));
  std::vector<std::string_view> views(texts.begin(), texts.end());
  return readSection(views, keyword);
}

namespace {

void appendAgent(std::string& out, const Agent& agent, SafeFileWriter* spill) {
  for (const TableInfo* row : textBlockOrder()) {
    if (spill && !spill->ok()) return;
    const Value table = isStmr(*row) ? Value::list({agent.stmr}) : agent[row->id];
    appendSection(out, table, row->fileNames.front(), spill);
  }
}

}  // namespace

std::string formatAgentFile(const Agent& agent) {
  std::string out;
  appendAgent(out, agent, nullptr);
  return out;
}

bool writeAgentFile(const Agent& agent, const std::string& path, std::string* error) {
  return writeFileSafely(
      path,
      [&agent](SafeFileWriter& w) {
        std::string buffer;
        buffer.reserve(kSpillBytes + (kSpillBytes >> 2));
        appendAgent(buffer, agent, &w);
        return w.write(buffer);
      },
      error);
}

bool readAgentText(Agent& agent, std::string_view fileBytes, AgentFileSkips* skips) {
  SectionScanner scanner(readerNames());
  LineStream lines([&scanner](std::string_view line) { scanner.line(line); });
  lines.feed(fileBytes);
  lines.finish();
  applySections(agent, scanner, skips);
  return scanner.foundAny();
}

std::string skippedLinesMessage(const std::string& path, const AgentFileSkips& skips) {
  std::string where;
  for (const SkippedLines& s : skips) {
    if (!where.empty()) where += ", ";
    where += std::to_string(s.lines) + " in " + s.keyword;
  }
  return "Lines of \"" + path + "\" that are not values were skipped: " + where +
         ". Saving the agent now writes these blocks without them; mend the file first to keep them.";
}

AgentFileRead readAgentFile(Agent& agent, const std::string& path, std::string* error, AgentFileCheck check,
                            AgentFileSkips* skips) {
  using Status = AgentFileRead::Status;
  if (skips) skips->clear();
  if (path.empty()) return {Status::Loaded};
  SectionScanner scanner(readerNames());
  LineStream lines([&scanner](std::string_view line) { scanner.line(line); });
  if (!readFileChunks(
          path, [&lines](std::string_view chunk) { lines.feed(chunk); }, error, kReadChunkBytes))
    return {Status::CannotOpen};
  lines.finish();
  if (check == AgentFileCheck::NeedsABlock && !scanner.foundAny()) {
    if (error) *error = std::string(kNotAnAgentFile);
    return {Status::NoBlock};
  }
  applySections(agent, scanner, skips);
  return {Status::Loaded};
}

}  // namespace quenlor
