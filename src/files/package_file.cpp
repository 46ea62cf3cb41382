#include "files/package_file.hpp"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unordered_set>

#include "files/agent_file.hpp"
#include "files/safe_write.hpp"

namespace quenlor {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kSpillBytes = 1 << 20;

// Which sections a section needs. Tests compare exactly; "contains" looks
// anywhere in the name.
struct DependencyRule {
  enum class Test { EqualsOrVoc, Contains } test;
  std::vector<std::string_view> subjects;  // the names it equals, or the one text it contains
  std::vector<std::string_view> adds;      // in order
};

const std::vector<DependencyRule>& dependencyRules() {
  using T = DependencyRule::Test;
  static const std::vector<DependencyRule> rules{
      {T::EqualsOrVoc,
       {"InputPositions", "AssociationList", "FuzzyLogic", "Classifications", "preSyntax", "Semantics",
        "RelationalLogic", "ConversionalLogic", "Statements", "Matches", "ComparativeLogic", "AspectualLogic"},
       {"Vocabulary"}},
      {T::Contains, {"Syn"}, {"Syntax"}},
      {T::Contains, {"SentForm"}, {"SentenceForms"}},
      {T::Contains, {"IQuan"}, {"IQuantities"}},
      {T::Contains, {"OQuan"}, {"OQuantities"}},
      {T::Contains, {"Sem"}, {"Semantics"}},
      {T::Contains, {"IPos"}, {"InputPositions"}},
      {T::Contains, {"SameSent"}, {"SameSent"}},
      {T::Contains, {"DirectLogic"}, {"AssociationList"}},
      {T::Contains, {"ResponsiveLogic"}, {"Statements", "Matches"}},
      {T::Contains, {"TimedActions"}, {"Actions"}},
      {T::Contains, {"EffectSets"}, {"Actions Ext.", "ILExtensions"}},
      {T::Contains, {"Envi"}, {"AspectualLogic"}},
  };
  return rules;
}

bool ruleHolds(const DependencyRule& rule, std::string_view name) {
  if (rule.test == DependencyRule::Test::Contains) return name.find(rule.subjects.front()) != std::string_view::npos;
  if (name.starts_with("Voc")) return true;
  return std::find(rule.subjects.begin(), rule.subjects.end(), name) != rule.subjects.end();
}

void addUniqueName(std::vector<std::string>& names, std::string_view name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
}

void appendPackage(std::string& out, const Agent& agent, const std::vector<std::string>& names, SafeFileWriter* spill) {
  for (const std::string& name : packageSectionNames(names)) {
    if (spill && !spill->ok()) return;
    appendSection(out, packageTable(agent, name), name, spill);
  }
}

}  // namespace

const std::vector<std::string>& packageWriterNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const TableInfo* row : packageNameOrder()) v.emplace_back(row->packageName);
    return v;
  }();
  return names;
}

std::vector<std::string> packageSectionNames(const std::vector<std::string>& names) {
  for (const std::string& n : names) {
    if (n.find("Omega") != std::string::npos) return packageWriterNames();
  }
  std::vector<std::string> list = names;
  for (int pass = 0; pass < 2; ++pass) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
      const std::string name = list[i];  // list may grow below
      for (const DependencyRule& rule : dependencyRules()) {
        if (!ruleHolds(rule, name)) continue;
        for (std::string_view add : rule.adds) addUniqueName(list, add);
      }
    }
  }
  return list;
}

Value packageTable(const Agent& agent, std::string_view name) {
  if (const Value* table = tableByName(agent, name)) return *table;
  for (const TableInfo& row : tableInfos()) {
    if (row.packageOrder != 0 && row.name == name) return agent[row.id];
  }
  return emptyList();
}

std::string formatPackageFile(const Agent& agent, const std::vector<std::string>& names) {
  std::string out;
  appendPackage(out, agent, names, nullptr);
  return out;
}

bool writePackageFile(const Agent& agent, const std::string& path, const std::vector<std::string>& names,
                      std::string* error) {
  return writeFileSafely(
      path,
      [&](SafeFileWriter& w) {
        std::string out;
        out.reserve(kSpillBytes + (kSpillBytes >> 2));
        appendPackage(out, agent, names, &w);
        return w.write(out);
      },
      error);
}

namespace {

// Every block keyword the package writer can write.
const std::unordered_set<std::string_view>& packageBlockKeywords() {
  static const std::unordered_set<std::string_view> names = [] {
    std::unordered_set<std::string_view> set;
    for (const std::string& name : packageWriterNames()) set.insert(name);
    for (std::string_view name : {"AExtension", "Actions Ext.", "ILExtensions"}) set.insert(name);
    return set;
  }();
  return names;
}

constexpr std::size_t kScanChunkBytes = 64 * 1024;

// Whether some line is one of the keywords, the lines read as the agent file
// reader sees them (every CR dropped, a byte 26 ends the text, split at LF).
// A keyword is short: of each line only as many bytes are kept as the
// longest keyword has, so a file without line ends costs no more memory than
// one with them.
class KeywordLineScan {
 public:
  explicit KeywordLineScan(const std::unordered_set<std::string_view>& keywords) : keywords_(keywords) {
    shortest_ = keywords.empty() ? 0 : keywords.begin()->size();
    for (std::string_view k : keywords) {
      shortest_ = std::min(shortest_, k.size());
      longest_ = std::max(longest_, k.size());
    }
    line_.reserve(longest_);
  }

  // The next bytes of the file; true once a keyword line was seen.
  bool feed(std::string_view bytes) {
    if (ended_) return false;
    if (const std::size_t eof = bytes.find('\x1a'); eof != std::string_view::npos) {
      bytes = bytes.substr(0, eof);
      ended_ = true;
    }
    for (;;) {
      const std::size_t lf = bytes.find('\n');
      if (lf == std::string_view::npos) break;
      std::string_view line = bytes.substr(0, lf);
      bytes.remove_prefix(lf + 1);
      // The usual line, whole in these bytes, with at most a CR before its
      // LF, is looked at where it stands.
      if (line_.empty() && !tooLong_) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find('\r') == std::string_view::npos) {
          if (isKeyword(line)) return true;
          continue;
        }
      }
      keep(line);
      if (lineEnds()) return true;
    }
    keep(bytes);
    return false;
  }

  // The last line, when the text did not end with a line end. A tail of
  // CRs only is no line.
  bool finish() { return !line_.empty() && lineEnds(); }

  // True once a byte 26 was seen: nothing after it counts.
  bool ended() const { return ended_; }

 private:
  void keep(std::string_view bytes) {
    for (std::size_t k = 0; k < bytes.size() && !tooLong_; ++k) {
      if (bytes[k] == '\r') continue;
      if (line_.size() == longest_)
        tooLong_ = true;
      else
        line_.push_back(bytes[k]);
    }
  }

  bool isKeyword(std::string_view line) const {
    return line.size() >= shortest_ && line.size() <= longest_ && keywords_.contains(line);
  }

  bool lineEnds() {
    const bool hit = !tooLong_ && isKeyword(line_);
    line_.clear();
    tooLong_ = false;
    return hit;
  }

  const std::unordered_set<std::string_view>& keywords_;
  std::size_t shortest_ = 0, longest_ = 0;
  std::string line_;      // the line so far without its CRs, at most longest_ bytes
  bool tooLong_ = false;  // the line has more bytes than any keyword
  bool ended_ = false;
};

// Whether the file holds a line that is a block keyword the package writer
// writes (the writer names, "AExtension", "Actions Ext." and ILExtensions).
enum class BlockScan { Found, NoBlock, Unreadable };

BlockScan scanForPackageBlock(const std::string& path, std::string* error) {
  FileReadStream in;
  if (!in.open(path, error)) return BlockScan::Unreadable;
  KeywordLineScan lines(packageBlockKeywords());
  bool found = false;
  std::vector<char> buffer(kScanChunkBytes);
  // A package starts with a keyword line: the first piece usually decides.
  while (!found && !lines.ended()) {
    const long n = in.read(buffer.data(), buffer.size(), error);
    if (n < 0) return BlockScan::Unreadable;
    if (n == 0) break;
    found = lines.feed(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
  }
  if (!found) found = lines.finish();
  if (found) return BlockScan::Found;
  if (error) *error = std::string(kNotAPackageFile);
  return BlockScan::NoBlock;
}

}  // namespace

PackageLoadResult loadPackageAbsolute(Agent& agent, const std::string& path) {
  PackageLoadResult result;
  if (path.empty()) return result;
  std::string reason;
  if (const BlockScan scan = scanForPackageBlock(path, &reason); scan != BlockScan::Found) {
    result.status = scan == BlockScan::NoBlock ? PackageLoadStatus::NotAPackage : PackageLoadStatus::CannotOpen;
    result.error = std::move(reason);
    return result;
  }
  if (!readAgentFile(agent, path, &result.error, AgentFileCheck::Any, &result.skips)) {
    result.status = PackageLoadStatus::CannotOpen;
    return result;
  }
  result.status = PackageLoadStatus::Loaded;
  return result;
}

namespace {

// The temporary folder the program uses: TMP, else TMPDIR, else /tmp.
fs::path temporaryFolder() {
  for (const char* var : {"TMP", "TMPDIR"}) {
    const char* v = std::getenv(var);
    if (v && *v) return v;
  }
  return "/tmp";
}

// A private folder (mode 0700) with a unique name, removed with its content
// when the scope ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (temporaryFolder() / "quenlor-package-XXXXXX").string();
    if (::mkdtemp(pattern.data()))
      path_ = pattern;
    else
      error_ = "no temporary folder could be made in \"" + temporaryFolder().string() +
               "\": " + std::generic_category().message(errno);
  }
  ~ScratchFolder() {
    if (!path_.empty()) {
      std::error_code ec;
      fs::remove_all(path_, ec);
    }
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  bool ok() const { return !path_.empty(); }
  const std::string& error() const { return error_; }
  std::string file(std::string_view name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
  std::string error_;
};

}  // namespace

PackageLoadResult loadPackageCombined(Agent& agent, const std::string& path, const CombinePackagesFn& combine) {
  PackageLoadResult result;
  if (path.empty()) return result;
  if (!fileOpensForReading(path, &result.error)) {
    result.status = PackageLoadStatus::CannotOpen;
    return result;
  }
  ScratchFolder scratch;
  if (!scratch.ok()) {
    result.status = PackageLoadStatus::SwapNotWritten;
    result.error = scratch.error();
    return result;
  }
  const std::string swap = scratch.file("Quenlor.swp");
  const std::string merged = scratch.file("tmp001.qpk");
  std::string reason;
  if (!writePackageFile(agent, swap, {"OmegaLogic"}, &reason)) {
    result.status = PackageLoadStatus::SwapNotWritten;
    result.error = "the agent could not be saved to \"" + swap + "\": " + reason;
    return result;
  }
  if (!combine || !combine({path, swap}, merged, &reason)) {
    result.status = PackageLoadStatus::CombineFailed;
    if (reason.empty()) reason = "the packages could not be combined";
    result.error = "the combined package \"" + merged + "\" could not be written: " + reason;
    return result;
  }
  Agent loaded = agent;
  if (!readAgentFile(loaded, merged, &reason)) {
    result.status = PackageLoadStatus::CombineFailed;
    result.error = "the combined package \"" + merged + "\" could not be read: " + reason;
    return result;
  }
  loaded[TableId::SentFormSem] = agent[TableId::SentFormSem];
  loaded[TableId::Personality] = agent[TableId::Personality];
  agent = std::move(loaded);
  result.status = PackageLoadStatus::Loaded;
  return result;
}

}  // namespace quenlor
