// The blocks of abstract, association, associative, responsive, aspectual,
// conversional, quantum and relational logic.
#include "core/code_tables.hpp"
#include "reports/output/blocks.hpp"

namespace quenlor::report {

namespace {

// "<label><i>          ( <word> )\n"
void vocabularyLine(Writer& w, std::string_view label, const Field& position, std::string_view ending = "\n") {
  // The same position is written twice, first as the number and then as the word it stands for.
  // The ending lets the last line of a record add the empty line that closes it.
  w.lit(label).num(position).blanks().lit("( ").word(position).lit(" )").lit(ending);
}

// An aspect is a pair of a vocabulary position and a number. The tens argument sets the indent: 1
// for the aspects of a title, 2 for those of a part, one level deeper.
void aspectLine(Writer& w, int tens, const Field& aspect) {
  w.blanks(tens).lit("( ").word(aspect[0]).lit(", ").num(aspect[1]).lit(" )\n");
}

}  // namespace

void abstractLogicBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(
      w, printed, table,
      [](Writer& w, const Field& r) {
        w.lit("Trait: ").text(r[0]);
        w.lit("\nAspect: ").text(r[1]).lit("\n");
        // Code 24 alone selects Void; every value that does not match it reads as Exists.
        w.lit("Flow Direction: ").lit(r[2].is(24) ? "Void\n" : "Exists\n");
        w.lit("Parameter: ").num(r[3]).lit("\n\n");
      },
      "\n\n");
}

// These records hold vocabulary positions, resolved into words while printing. The associative
// block below has the same labels but takes its texts straight from the record.
void associationListBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(
      w, printed, table,
      [](Writer& w, const Field& r) {
        vocabularyLine(w, "Vocabulary x: ", r[0]);
        vocabularyLine(w, "Vocabulary y: ", r[1], "\n\n");
      },
      "\n\n");
}

void associativeLogicBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(
      w, printed, table,
      [](Writer& w, const Field& r) {
        w.lit("Vocabulary x: ").text(r[0]).lit(" \n");
        w.lit("Vocabulary y: ").text(r[1]).lit(" \n\n");
      },
      "\n\n");
}

void responsiveLogicBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(
      w, printed, table,
      [](Writer& w, const Field& r) {
        // The statement is looked up by its position counted from 1 and printed whole. For a
        // position outside the table, record gives an empty field and num writes nothing, so
        // position 0 shows as "0", the blanks and "(  )".
        w.lit("Statement i: ").num(r[0]).blanks().lit("( ").num(w.record(TableId::Statements, r[0])).lit(" )\n");
        w.lit("Statement o: ").num(r[1]).blanks().lit("( ").num(w.record(TableId::Statements, r[1])).lit(" )\n");
        w.lit("Matches x..n: ").num(r[2]).lit("\n\n");
      },
      "\n\n");
}

void aspectualLogicBlock(Writer& w, std::string_view printed, const Value& table) {
  // A table that is not a list counts as having no records, so just the header and the closing
  // lines come out.
  const std::size_t n = table.isList() ? table.size() : 0;
  w.header(printed, n);
  for (std::size_t k = 0; k < n; ++k) {
    const Field r(table[k]);
    // This heading has no colon after the "#", unlike the one from fieldLine, which is why the
    // loop is written out here. It also does not spill, so the whole block gathers in the buffer
    // until buildReport spills after it.
    w.lit("Field #").num(static_cast<std::int64_t>(k + 1)).lit("\n");
    w.lit("Title: ").text(r[0]).lit("\n");
    w.lit("Title Aspects: \n");
    for (std::size_t a = 0; a < r[1].size(); ++a) aspectLine(w, 1, r[1][a]);
    w.lit("Parts: \n");
    // Each part is a text followed by its own list of aspects, which are printed one level further
    // in.
    const Field parts = r[2];
    for (std::size_t p = 0; p < parts.size(); ++p) {
      w.blanks().text(parts[p][0]).lit("\n");
      const Field aspects = parts[p][1];
      for (std::size_t a = 0; a < aspects.size(); ++a) aspectLine(w, 2, aspects[a]);
    }
    w.lit("\n\n");
  }
  w.lit("\n\n");
}

void conversionalLogicBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(
      w, printed, table,
      [](Writer& w, const Field& r) {
        // The length tells the two forms apart. Two elements are a vocabulary position with its
        // value; otherwise the record holds a pair of positions followed by the two functions.
        if (r.size() == 2) {
          vocabularyLine(w, "Vocabulary #: ", r[0]);
          w.lit("Value: ").num(r[1]).lit("\n\n");
          return;
        }
        vocabularyLine(w, "Vocabulary x: ", r[0][0]);
        vocabularyLine(w, "Vocabulary y: ", r[0][1]);
        w.lit("ML Function: ").lit(r[1][0].is(16) ? "More than " : "Less than ").num(r[1][1]).lit("\n");
        w.lit("PM Function: ").lit(r[2][0].is(17) ? "Plus " : "Minus ").num(r[2][1]).lit("\n\n");
      },
      "\n\n");
}

void quantumLogicBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(
      w, printed, table,
      [](Writer& w, const Field& r) {
        w.lit("Quantum Aspect: ").text(r[0]).lit("\n");
        w.lit("Aspect Parent(s): ").text(r[1][0]);
        // The second part of the parent is optional, and the colon is written only with it. A
        // parent without it prints its first text alone.
        if (r[1][1].size() > 0) w.lit(" : ").text(r[1][1]);
        w.lit("\n");
        w.lit("Chance of Occurance: ").num(r[2][0]).lit("%\n");
        w.lit("Direction of Flux: ").text(directionName(r[2][1].v)).lit("\n");
        w.lit("Argument of Flux: ").text(r[2][2]).lit("\n");
        w.lit("TickRate of Flux: ").num(r[3][0]).lit("\n");
        w.lit("StopValue of Flux: ").num(r[3][1]).lit("\n");
        w.lit("ResetValue of Flux: ").num(r[3][2]).lit("\n\n");
      },
      "\n\n");
}

void relationalLogicBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(
      w, printed, table,
      [](Writer& w, const Field& r) {
        if (!r[3].isList()) {  // the aspect form: a number (or nothing) as its parameter
          w.lit("Relational Aspect: ").text(r[0]).lit("\n");
          // The two forms take their function names from different code tables, uosFuncName here
          // and relFuncName below, so the form has to be settled before the code is read.
          w.lit("Relational Function: ").text(uosFuncName(r[1].v)).lit("\n");
          vocabularyLine(w, "Vocabulary x: ", r[2][0]);
          // In this form r[2] holds a vocabulary position and a degree, whereas the description
          // form below keeps two vocabulary positions in the same place.
          w.lit("Degree: ").num(r[2][1]).lit("\n");
          w.lit("Parameter: ").num(r[3]).lit("\n\n");
          return;
        }
        w.lit("Relational Description: ").text(r[0]).lit("\n");
        w.lit("Relational Function: ").text(relFuncName(r[1].v)).lit("\n");
        vocabularyLine(w, "Vocabulary x: ", r[2][0]);
        vocabularyLine(w, "Vocabulary y: ", r[2][1]);
        w.lit("Parameter: ").text(r[3]).lit("\n\n");
      },
      "\n\n");
}

}  // namespace quenlor::report
