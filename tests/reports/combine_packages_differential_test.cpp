// The combined file against the combining steps written out plainly (every
// lookup a scan of a merged section), on random packages: every kind of
// section, references that are 0, past the end or of the wrong kind,
// entries without their layout, lines that are no value, repeated and
// missing sections, words shared between the packages, and files that are
// equal or equal once their line ends are read.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "literal_package_combine.hpp"
#include "reports/packages/combine_packages.hpp"
#include "reports/packages/package_sections.hpp"
#include "reports_fixtures.hpp"

namespace quenlor {
namespace {

using T = TableId;

// Writes the text of one random package, drawn from a small generator that its seed starts. text()
// first fixes how many entries each table gets, then writes section after section; entry() picks a
// layout by table, and ref() uses the fixed counts to aim mostly at entries that exist.
class RandomPackage {
 public:
  // The + 1 gives seed 0 a nonzero state. From state 0 the shifts and xors in pick would yield 0
  // forever.
  RandomPackage(std::uint64_t seed, int size) : state_(seed * 0x9e3779b97f4a7c15ULL + 1), size_(size) {}

  std::string text() {
    // All counts are drawn before any section is written, because an entry may refer to a table
    // whose section comes later. Each count is from 1 to size_.
    for (int slot = 1; slot <= kPackageSlots; ++slot) count(packageSlotTable(slot)) = 1 + pick(size_);
    std::string out;
    for (int slot = 1; slot <= kPackageSlots; ++slot) {
      // The count of a skipped section stays set, so other sections still refer to entries that
      // this package does not hold.
      if (pick(12) == 0) continue;  // a package lacks some sections
      const T t = packageSlotTable(slot);
      std::string block = section(t, std::string(packageSlotName(slot)));
      out += block;
      // The second block is drawn afresh, not copied, so its entries generally differ from those
      // of the first.
      if (pick(15) == 0) out += section(t, std::string(packageSlotName(slot)));  // a second block is not read
    }
    if (pick(2)) out += "TickRate\r\n\r\n\r\n\r\n{10,1000}\r\n\r\n\r\n";
    return out;
  }

 private:
  // A xorshift step, then a remainder: the result is from 0 to n - 1, so pick(12) == 0 holds about
  // once in twelve calls. n must be at least 1, since a remainder by 0 is undefined.
  int pick(int n) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<int>(state_ % static_cast<std::uint64_t>(n));
  }
  int& count(T t) { return counts_[static_cast<std::size_t>(t)]; }
  std::string num(int n) { return std::to_string(n); }
  // A reference into table t: mostly in range, sometimes 0 or past the end.
  std::string ref(T t) {
    // The count must be nonzero here, or the last line would call pick(0). That holds for tables
    // that have a package slot, as text() gives them at least 1.
    const int n = count(t);
    const int r = pick(20);
    if (r == 0) return "0";
    // With 12 entries this gives 13, 14 or 15. References count from 1, so 12 would still be in
    // range.
    if (r == 1) return num(n + 1 + pick(3));
    return num(1 + pick(n));
  }
  // The pool depends only on size_: for size 12 it is w0 to w27. Packages of the same size
  // therefore share words, and one package can repeat a word.
  std::string word() { return "\"w" + num(pick(2 * size_ + 4)) + "\""; }
  // The small weight comes up one time in three. It is far below the range of a float but still a
  // normal double.
  std::string weight() { return pick(3) ? "1" : "2.5e-250"; }
  std::string aspect() { return "{" + ref(T::Vocabulary) + "," + num(pick(4)) + "}"; }
  // Gives 0 to most references, so "{}" is possible. Each is drawn on its own, so the same one may
  // appear twice.
  std::string refs(T t, int most) {
    std::string s = "{";
    const int n = pick(most + 1);
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + ref(t);
    return s + "}";
  }
  std::string comparativeRow() {
    return "{" + num(pick(9)) + "," + refs(T::Vocabulary, 2) + "," + refs(T::Vocabulary, 2) + "," +
           refs(T::Vocabulary, 2) + "}";
  }
  std::string directRow() { return "{" + num(pick(5)) + "," + refs(T::AssociationList, 2) + "}"; }
  // Two layouts for the same reference, bare or as the second part of a pair, each used about half
  // the time.
  std::string titleRef() {
    return pick(2) ? ref(T::AspectualLogic) : "{" + num(pick(4)) + "," + ref(T::AspectualLogic) + "}";
  }
  // Only the third and fifth fields vary, three values each, so there are just 9 different dates
  // and equal ones recur within and across packages.
  std::string date() { return "{2005,3," + num(1 + pick(3)) + ",9," + num(pick(3)) + ",0}"; }

  // One entry in the layout table t keeps; now and then one without it.
  std::string entry(T t) {
    // Each row names a table and the two tables its pair of references points into. A table listed
    // here never reaches the switch below.
    static const T kEnds[][3] = {
        // clang-format off
        {T::IOQuan, T::IQuantities, T::OQuantities},   {T::IOVocabulary, T::Vocabulary, T::Vocabulary},
        {T::IOSyntax, T::Syntax, T::Syntax},           {T::IOSentenceForms, T::SentenceForms, T::SentenceForms},
        {T::IOIPos, T::InputPositions, T::InputPositions}, {T::IOSem, T::Semantics, T::Semantics},
        {T::IOSameSent, T::SameSent, T::SameSent},     {T::VocSyn, T::Vocabulary, T::Syntax},
        {T::VocSentForm, T::Vocabulary, T::SentenceForms}, {T::VocIQuan, T::Vocabulary, T::IQuantities},
        {T::VocOQuan, T::Vocabulary, T::OQuantities},  {T::SynSentForm, T::Syntax, T::SentenceForms},
        {T::SynIQuan, T::Syntax, T::IQuantities},      {T::SynOQuan, T::Syntax, T::OQuantities},
        {T::SynIPos, T::Syntax, T::InputPositions},    {T::SynSem, T::Syntax, T::Semantics},
        {T::SentFormIQuan, T::SentenceForms, T::IQuantities}, {T::SentFormOQuan, T::SentenceForms, T::OQuantities},
        {T::IQuanIPos, T::IQuantities, T::InputPositions}, {T::IQuanSem, T::IQuantities, T::Semantics},
        {T::OQuanIPos, T::OQuantities, T::InputPositions}, {T::OQuanSem, T::OQuantities, T::Semantics},
        {T::IPosSem, T::InputPositions, T::Semantics}, {T::SentFormIPos, T::SentenceForms, T::InputPositions},
        // clang-format on
    };
    // Same shape as the rows above, but the second end is a plain number from 0 to 2, not a
    // reference.
    static const T kFlags[][2] = {{T::VocResp, T::Vocabulary},         {T::SynResp, T::Syntax},
                                  {T::SentFormResp, T::SentenceForms}, {T::IQuanResp, T::IQuantities},
                                  {T::OQuanResp, T::OQuantities},      {T::IPosResp, T::InputPositions},
                                  {T::SemResp, T::Semantics}};
    // Tested before the table is looked at, so any table that goes through entry() can get an odd
    // one. It still takes up a position. Some fit certain tables after all: "{0,1}" is a regular
    // entry for IQuantities.
    if (pick(25) == 0) {
      static const char* kOdd[] = {"5", "{}", "{1}", "{{1},1}", "{\"b\"}", "{{},1}", "{0,1}", "{1,2,3}", "2.5"};
      // The argument must equal the number of strings in kOdd.
      return kOdd[pick(9)];
    }
    for (const auto& e : kEnds)
      if (e[0] == t) return "{{" + ref(e[1]) + "," + ref(e[2]) + "}," + weight() + "}";
    for (const auto& e : kFlags)
      if (e[0] == t) return "{{" + ref(e[1]) + "," + num(pick(3)) + "}," + weight() + "}";
    switch (t) {
      case T::Vocabulary: return "{" + word() + "," + weight() + "}";
      case T::Syntax: return "{{" + num(1 + pick(4)) + "," + num(1 + pick(3)) + "}," + weight() + "}";
      case T::SentenceForms: return "{{" + num(1 + pick(3)) + "," + num(1 + pick(3)) + "}," + weight() + "}";
      case T::IQuantities:
      case T::OQuantities: return "{" + num(pick(6)) + "," + weight() + "}";
      case T::InputPositions:
      case T::preSyntax:
      case T::Semantics: return "{{" + ref(T::Vocabulary) + "," + num(pick(3)) + "}," + weight() + "}";
      case T::SameSent: return "{" + refs(T::Vocabulary, 3) + "," + weight() + "}";
      case T::AssociationList: return "{" + ref(T::Vocabulary) + "," + ref(T::Vocabulary) + "}";
      // Either one group with a single row, or two groups, of which the second may be empty.
      case T::DirectLogic:
        if (pick(2)) return "{{" + directRow() + "}}";
        return "{{" + directRow() + "," + directRow() + "},{" + (pick(2) ? directRow() : "") + "}}";
      case T::FuzzyLogic:
        return "{\"f" + num(pick(4)) + "\",{{" + ref(T::Vocabulary) + ",0}" +
               (pick(2) ? ",{" + ref(T::Vocabulary) + ",1}" : "") + "}}";
      case T::Classifications: return "{\"c" + num(pick(3)) + "\"," + refs(T::Vocabulary, 3) + "}";
      case T::ComparativeLogic: return "{" + comparativeRow() + ",{" + (pick(2) ? comparativeRow() : "") + "}}";
      case T::AspectualLogic:
        return "{\"t" + num(pick(4)) + "\",{" + aspect() + "},{{\"p" + num(pick(3)) + "\",{" + aspect() + "}}" +
               (pick(2) ? ",{\"p" + num(pick(3)) + "\",{}}" : "") + "}}";
      case T::RelationalLogic:
        // The last two parts vary together: a second vocabulary reference with a list, or a number
        // up to 59 with a number up to 2.
        if (pick(2))
          return "{\"a\"," + num(pick(20)) + ",{" + ref(T::Vocabulary) + "," + ref(T::Vocabulary) + "},{\"d\"}}";
        return "{\"a\"," + num(pick(20)) + ",{" + ref(T::Vocabulary) + "," + num(pick(60)) + "}," + num(pick(3)) + "}";
      case T::ConversionalLogic:
        // Two entries in three take the long form, where each side is a vocabulary reference or,
        // one time in three, the word itself in quotes.
        if (pick(3)) {
          const std::string x = pick(3) ? ref(T::Vocabulary) : word(), y = pick(3) ? ref(T::Vocabulary) : word();
          return "{{" + x + "," + y + "},{15," + num(pick(3)) + "},{17," + num(pick(3)) + "}}";
        }
        return "{" + ref(T::Vocabulary) + "," + num(pick(20)) + "}";
      case T::Environment: return "{\"e" + num(pick(5)) + "\"," + titleRef() + "," + aspect() + "}";
      case T::Planning: return "{\"p" + num(pick(4)) + "\",{}}";
      case T::SignalFiles:
        return "{\"s" + num(pick(3)) + "\",5,{{1," + ref(T::Planning) + ",1,\"p\"}" +
               (pick(2) ? ",{2," + ref(T::Planning) + ",3,\"\"}" : "") + "},0}";
      case T::Statements: {
        std::string s = "{";
        const int n = pick(4);
        for (int i = 0; i < n; ++i) s += (i ? "," : "") + (pick(4) ? ref(T::Vocabulary) : std::string("\"*\""));
        return s + "}";
      }
      case T::Matches: {
        std::string s = "{";
        const int lists = pick(3);
        for (int l = 0; l < lists; ++l) {
          s += l ? ",{" : "{";
          const int n = pick(3);
          for (int i = 0; i < n; ++i) {
            const int k = pick(6);
            s += (i ? "," : "") + (k == 0 ? std::string("\"*\"") : k == 1 ? word() : ref(T::Vocabulary));
          }
          s += "}";
        }
        return s + "}";
      }
      // Refers to Statements and Matches, whose entries refer to Vocabulary in turn, so a
      // vocabulary position is reached through two steps.
      case T::ResponsiveLogic:
        return "{" + ref(T::Statements) + "," + ref(T::Statements) + "," + refs(T::Matches, 2) + "}";
      default:
        // The sections taken whole: a few entries, so that equal ones meet.
        return "{" + num(pick(4)) + ",\"x" + num(pick(3)) + "\"}";
    }
  }

  // One unit in three holds a short phrase; the others hold the same three parts as an Environment
  // entry, behind a date.
  std::string memoryUnit() {
    switch (pick(3)) {
      case 0: return "{" + date() + ",{\"hi\"," + num(pick(2)) + "}}";
      default: return "{" + date() + ",{\"e" + num(pick(3)) + "\"," + titleRef() + "," + aspect() + "}}";
    }
  }

  std::string section(T t, const std::string& name) {
    std::string s = name + "\r\n\r\n\r\n\r\n";
    const int n = count(t);
    const bool memory = t == T::LongTermMemory || t == T::ShortTermMemory;
    // The two memory sections carry one extra number, 10 to 59, on a line before their units.
    if (memory) s += num(10 + pick(50)) + "\r\n";
    // Exactly n entries are written, and the stray lines come on top of them. This keeps the
    // references drawn from the counts in step with the positions.
    for (int i = 0; i < n; ++i) {
      if (pick(40) == 0) s += "not a value\r\n";  // dropped, and it moves no position
      s += (memory ? memoryUnit() : entry(t)) + "\r\n";
    }
    return s + "\r\n\r\n";
  }

  // Must never be 0, see the constructor.
  std::uint64_t state_;
  int size_;
  // Indexed by table id. A table without a package slot keeps 0 and must not be passed to ref().
  std::array<int, kTableCount> counts_{};
};

// Binary mode keeps "\r\n" and lone CRs as given on platforms that translate line ends. The
// temporary stream closes at the end of the statement, so the file is complete before anyone reads
// it.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string lfOnly(std::string text) {
  std::string out;
  for (char c : text)
    if (c != '\r') out += c;
  return out;
}

// CRs strewn where they are no line end (inside lines, alone before a line
// end, at the very end): the readers drop every CR, so the lines stay those
// of the text.
std::string strewnWithCr(std::string text, std::uint64_t seed) {
  for (int k = 0; k < 30 && !text.empty(); ++k) {
    // A linear congruential step. The position is taken from the high bits because the low bits of
    // such a generator repeat after short periods.
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    // The position is always below the current size, so nothing is appended here; the return line
    // adds the CRs at the very end.
    text.insert(static_cast<std::size_t>((seed >> 33) % text.size()), 1, '\r');
  }
  return text + "\r\r";
}

// For each seed, writes the packages to a fresh folder, combines them with the code under test and
// with the literal version over the same list of files, and requires both results to be equal byte
// for byte.
TEST(CombineDifferential, TheCombinedFileIsWhatTheStepsWrittenOutPlainlyGive) {
  struct Case {
    int seeds;
    int size;  // entries per section, at most
  };
  for (const Case c : {Case{40, 12}, Case{6, 400}}) {
    for (int seed = 1; seed <= c.seeds; ++seed) {
      testing::ScratchFolder folder;
      const std::string a = folder.file("a.qpk"), b = folder.file("b.qpk"), same = folder.file("same.qpk"),
                        c3 = folder.file("c.qpk"), out = folder.file("out.qpk");
      const std::string textA = RandomPackage(static_cast<std::uint64_t>(seed), c.size).text();
      writeFile(a, textA);
      // The offsets 1000 and 2000 keep the seeds of the three packages apart, as seeds run to 40
      // at most.
      writeFile(b, RandomPackage(static_cast<std::uint64_t>(seed) + 1000, c.size).text());
      // The same lines with other line ends or stray CRs, and a text cut by a byte 26.
      const std::string sameText[] = {textA, lfOnly(textA), strewnWithCr(textA, static_cast<std::uint64_t>(seed))};
      // The file is used only for even seeds: seed 2 takes the stray CRs, seed 4 the LF line ends
      // and seed 6 the identical bytes.
      writeFile(same, sameText[seed % 3]);
      std::string third = RandomPackage(static_cast<std::uint64_t>(seed) + 2000, c.size).text();
      // The third package joins only when the seed divides by 5, so the cut text takes part for
      // seeds 15 and 30.
      if (seed % 3 == 0) third.insert(third.size() / 2, "\x1a");
      writeFile(c3, third);
      std::vector<std::string> files = {a, b};
      // Here a repeats the lines of the first file with b in between, and the last path was never
      // written. The combining is still expected to succeed.
      if (seed % 2 == 0) files = {same, b, a, folder.file("missing.qpk")};
      if (seed % 5 == 0) files.push_back(c3);
      ASSERT_TRUE(combinePackageFiles(files, out)) << "seed " << seed;
      const std::string got = testing::slurpFile(out);
      const std::string want = literal::combinedText(files);
      // Sizes are compared first because std::mismatch below walks the whole of got and would run
      // past the end of a shorter want.
      ASSERT_EQ(got.size(), want.size()) << "seed " << seed << ", size " << c.size;
      // Comparing inside ASSERT_TRUE keeps a failure from printing both texts; the message gives
      // the offset of the first differing byte instead.
      ASSERT_TRUE(got == want) << "seed " << seed << ", size " << c.size << ", first difference at "
                               << std::mismatch(got.begin(), got.end(), want.begin()).first - got.begin();
    }
  }
}

}  // namespace
}  // namespace quenlor
