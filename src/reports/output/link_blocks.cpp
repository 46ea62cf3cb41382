// The blocks of the I/O comparison tables and of the language-map link
// tables: each link shown with both ends resolved into words, tag names,
// role words and values.
#include <array>

#include "reports/output/blocks.hpp"

namespace quenlor::report {

namespace {

using T = TableId;

// Also ends the record with an empty line. The opening can carry a leading newline: after text
// that is still on an open line it ends that line, and after a finished line it leaves an empty
// one before the weight.
void weightLine(Writer& w, const Field& r, std::string_view opening = "Weight of Link: ") {
  w.lit(opening).num(r[1]).lit("\n\n");
}

// ---- I/O comparison tables ----

enum class Shown { Word, Number, List, Roles };

// One row per comparison table. The tables at each end supply the base values, and shown decides
// how those are written: Word goes through the vocabulary lookup, Roles through roleWords, and
// Number and List both through num.
struct IoSpec {
  std::string_view name;
  std::string_view inLabel, outLabel;
  T inTable, outTable;
  Shown shown;
};

// The names are matched exactly in linkTableBlock. The array size is fixed, so a new row needs the
// count raised with it; a count that is too high would leave a row with an empty name.
constexpr std::array<IoSpec, 7> kIo = {{
    {"IOVocabulary", "Input  Vocabulary #: ", "Output Vocabulary #: ", T::Vocabulary, T::Vocabulary, Shown::Word},
    {"IOQuan", "Input  Quantity #: ", "Output Quantity #: ", T::IQuantities, T::OQuantities, Shown::Number},
    {"IOSyntax", "Input  Syntax #: ", "Output Syntax #: ", T::Syntax, T::Syntax, Shown::List},
    {"IOSentenceForms", "Input  SentenceForms #: ", "Output SentenceForms #: ", T::SentenceForms, T::SentenceForms,
     Shown::Roles},
    {"IOIPos", "Input  IPos #: ", "Output IPos #: ", T::InputPositions, T::InputPositions, Shown::List},
    {"IOSem", "Input  Semantics #: ", "Output Semantics #: ", T::Semantics, T::Semantics, Shown::List},
    {"IOSameSent", "Input  SameSent #: ", "Output SameSent #: ", T::SameSent, T::SameSent, Shown::List},
}};

// A record is a pair of positions followed by a weight: r[0][0] is the input end, r[0][1] the
// output end and r[1] the weight that weightLine prints.
void ioRecord(Writer& w, const IoSpec& spec, const Field& r) {
  const Field in = r[0][0], out = r[0][1];
  w.lit(spec.inLabel).num(in).blanks();
  if (spec.shown == Shown::Roles) {
    w.lit("( {");
    roleWords(w, w.baseValue(spec.inTable, in));
    w.lit("} )\n");
  } else {
    w.lit("( ");
    // word() takes the position and does its own lookup in the vocabulary, while the other kinds
    // first fetch the base record's first element and print that.
    if (spec.shown == Shown::Word)
      w.word(in);
    else
      w.num(w.baseValue(spec.inTable, in));
    w.lit(" )\n");
  }
  w.lit(spec.outLabel).num(out).blanks().lit("( ");
  if (spec.shown == Shown::Word)
    w.word(out);
  else
    w.num(w.baseValue(spec.outTable, out));
  w.lit(" )\n");
  weightLine(w, r);
}

// ---- link tables whose first side is Vocabulary or Syntax ----

void syntaxLine(Writer& w, const Field& index, std::string_view closer) {
  // The closer is handed to tagNames, which writes it after the last tag, so it has to contain the
  // closing brace. The closing parenthesis is left to the caller, because the tables differ in
  // what follows it.
  w.lit("Syntax #: ").num(index).blanks().lit("( {");
  tagNames(w, w.baseValue(T::Syntax, index), closer);
}

// The table name selects both the labels and the base tables. Tables starting with "Voc" have a
// vocabulary position as their first end, written up front; the "Syn" tables write their first end
// inside their own branch through syntaxLine.
void vocSynLinks(Writer& w, std::string_view name, const Field& r) {
  const Field a = r[0][0], b = r[0][1];
  if (name.starts_with("Voc")) wordLine(w, a);
  if (name == "VocSyn") {
    // The closer's trailing blank and the blank before the parenthesis add up, so this line ends
    // in "}  )" with two blanks, where the branches passing "}" end in "} )".
    syntaxLine(w, b, "} ");
    w.lit(" )\nWeight of Link: ").num(r[1]).lit("\n\n");
  } else if (name == "VocSentForm") {
    w.lit("SentForm #: ").num(b).blanks().lit("( {");
    roleWords(w, w.baseValue(T::SentenceForms, b));
    w.lit("} )\nWeight of Link: ").num(r[1]).lit("\n\n");
  } else if (name == "VocIQuan" || name == "VocOQuan") {
    const bool input = name == "VocIQuan";
    w.lit(input ? "IQuan #: " : "OQuan #: ").num(b).blanks().lit("(");
    w.num(w.baseValue(input ? T::IQuantities : T::OQuantities, b));
    w.lit(" )\nWeight of Link: ").num(r[1]).lit("\n\n");
  } else if (name == "VocResp") {
    // responseLine ends its own line, so the weight follows with the default opening.
    responseLine(w, b);
    weightLine(w, r);
  } else if (name == "SynSentForm") {
    syntaxLine(w, a, "} ");
    w.lit(" )\nSentForm #: ").num(b).blanks().lit("( {");
    roleWords(w, w.baseValue(T::SentenceForms, b));
    w.lit(" } )\nWeight of Link: ").num(r[1]).lit("\n\n");
  } else if (name == "SynIQuan" || name == "SynOQuan" || name == "SynIPos") {
    syntaxLine(w, a, "}");
    // Three tables share this branch. Both this choice and the label choice below fall through to
    // the input positions, so a further name added to the condition needs a case in each of them.
    const T base = name == "SynIQuan" ? T::IQuantities : name == "SynOQuan" ? T::OQuantities : T::InputPositions;
    w.lit(name == "SynIQuan" ? " )\nIQuan #: " : name == "SynOQuan" ? " )\nOQuan #: " : " )\nIPos #: ");
    // The line is left open after the parenthesis; the newline at the start of the weight's
    // opening ends it.
    w.num(b).blanks().lit("( ").num(w.baseValue(base, b)).lit(" )");
    weightLine(w, r, "\nWeight of Link: ");
  } else if (name == "SynSem") {
    syntaxLine(w, a, "}");
    w.lit(" )\n").lit("Semantics #: ").num(b).blanks().lit("( ").num(w.baseValue(T::Semantics, b)).lit(" )\n");
    // The semantics line has already ended here, so the opening's newline shows up as an empty
    // line before the weight.
    weightLine(w, r, "\nWeight of Link: ");
  } else if (name == "SynResp") {
    syntaxLine(w, a, "}");
    w.lit(" )\n");
    responseLine(w, b);
    weightLine(w, r, "\nWeight of Link: ");
  }
}

// Each of these names has a branch in vocSynLinks. A name added here without one would pass the
// lookup in linkTableBlock but print neither its second end nor its weight.
constexpr std::array<std::string_view, 11> kVocSyn = {"VocSyn",  "VocSentForm", "VocIQuan", "VocOQuan",
                                                      "VocResp", "SynSentForm", "SynIQuan", "SynOQuan",
                                                      "SynIPos", "SynSem",      "SynResp"};

// ---- the other link tables: two ends of one of these kinds ----

enum class End { SentForm, IQuan, OQuan, IPos, Sem, Resp };

// Names the kind of each end; endLine turns a kind into its label and base table, so a new table
// of known kinds needs only a row.
struct LinkSpec {
  std::string_view name;
  End first, second;
};

// Six kinds can form fifteen different pairs, and the rows cover all of them except IQuan with
// OQuan, which leaves fourteen.
constexpr std::array<LinkSpec, 14> kLinks = {{
    // clang-format off
    {"SentFormIQuan", End::SentForm, End::IQuan}, {"SentFormOQuan", End::SentForm, End::OQuan},
    {"SentFormIPos", End::SentForm, End::IPos},   {"SentFormSem", End::SentForm, End::Sem},
    {"SentFormResp", End::SentForm, End::Resp},   {"IQuanIPos", End::IQuan, End::IPos},
    {"IQuanSem", End::IQuan, End::Sem},           {"IQuanResp", End::IQuan, End::Resp},
    {"OQuanIPos", End::OQuan, End::IPos},         {"OQuanSem", End::OQuan, End::Sem},
    {"OQuanResp", End::OQuan, End::Resp},         {"IPosSem", End::IPos, End::Sem},
    {"IPosResp", End::IPos, End::Resp},           {"SemResp", End::Sem, End::Resp},
    // clang-format on
}};

// Writes one end as a complete line. Resp has no base table, since its value is itself the flag;
// the other kinds treat the value as a position and show what it resolves to beside it.
void endLine(Writer& w, End end, const Field& value, bool semanticsLabel) {
  switch (end) {
    case End::Resp: responseLine(w, value); return;
    case End::SentForm:
      w.lit("SentForm #: ").num(value).blanks().lit("( {");
      roleWords(w, w.baseValue(T::SentenceForms, value));
      w.lit("} )\n");
      return;
    case End::IQuan:
    case End::OQuan:
    case End::IPos:
    case End::Sem: {
      // Semantics can be the fallback because the case labels above admit only these four kinds.
      const T base = end == End::IQuan   ? T::IQuantities
                     : end == End::OQuan ? T::OQuantities
                     : end == End::IPos  ? T::InputPositions
                                         : T::Semantics;
      const std::string_view label = end == End::IQuan   ? "IQuan #: "
                                     : end == End::OQuan ? "OQuan #: "
                                     : end == End::IPos  ? "IPos #: "
                                     : semanticsLabel    ? "Semantics #: "
                                                         : "Sem #: ";
      w.lit(label).num(value).blanks().lit("( ").num(w.baseValue(base, value)).lit(" )\n");
      return;
    }
  }
}

// Starts the word reads of a link record's ends (0: the first, 1: the second).
void wordsAhead(const Writer& w, const Value& record, bool first, bool second) {
  // The record is read in place through its element pointer. Without elements there is no position
  // to look up, so the function returns before touching fields[0], the pair of positions.
  const Value* fields = record.elementsData();
  if (!fields || record.empty()) return;
  if (first) w.wordAhead(fields[0].intAt(0));
  if (second) w.wordAhead(fields[0].intAt(1));
}

}  // namespace

// Tries the three groups of tables in turn and renders the first match. False means that the name
// belongs to none of them and nothing was written, which lets buildReport leave out the separator.
bool linkTableBlock(Writer& w, std::string_view name, const Value& table) {
  for (const IoSpec& spec : kIo)
    if (spec.name == name) {
      // Only a table shown as words has vocabulary positions at its ends, so the other comparison
      // tables ask for no reads ahead.
      const bool words = spec.shown == Shown::Word;
      recordBlockAhead(
          w, name, table, [&](Writer& w, const Field& r) { ioRecord(w, spec, r); },
          [words](const Writer& w, const Value& r) { wordsAhead(w, r, words, words); });
      return true;
    }
  for (std::string_view n : kVocSyn)
    if (n == name) {
      // In the "Voc" tables just the first end is a vocabulary position; the second points into
      // another table or is a response flag.
      const bool word = n.starts_with("Voc");
      recordBlockAhead(
          w, name, table, [&](Writer& w, const Field& r) { vocSynLinks(w, n, r); },
          [word](const Writer& w, const Value& r) { wordsAhead(w, r, word, false); });
      return true;
    }
  for (const LinkSpec& spec : kLinks)
    if (spec.name == name) {
      // No end of these links is a vocabulary word, so the plain recordBlock is enough.
      recordBlock(w, name, table, [&](Writer& w, const Field& r) {
        endLine(w, spec.first, r[0][0], false);
        // Only SentFormSem gets the long "Semantics #: " label; IQuanSem, for example, prints "Sem
        // #: ".
        endLine(w, spec.second, r[0][1], spec.name == "SentFormSem");
        if (spec.name == "SentFormResp") w.lit(" \n");
        weightLine(w, r);
      });
      return true;
    }
  return false;
}

}  // namespace quenlor::report
