// The blocks of planning, signal files, Direct logic and Comparative logic.
#include "reports/logic_sentences.hpp"
#include "reports/output/blocks.hpp"

namespace quenlor::report {

namespace {

// The x (side 0) or y (side 1) words of a Direct row's association pairs,
// joined by ", ", in the order of its indexes.
void sideWords(Writer& w, const Field& row, std::size_t side) {
  // The row is a code followed by positions into AssociationList, counted from 1. With positions
  // {3, 5} and side 0 this writes the x word of pair 3, a comma and the x word of pair 5.
  const Field indexes = row[1];
  for (std::size_t i = 0; i < indexes.size(); ++i) {
    if (i) w.lit(", ");
    w.word(w.record(TableId::AssociationList, indexes[i])[side]);
  }
}

// The phrase brings the parenthesis that opens the y side, which twoPartRow closes.
std::string_view twoPartPhrase(const Field& code) {
  return code.is(1) ? " equals (" : code.is(2) ? " doesn't equal (" : code.is(3) ? " infers (" : "";
}

// Starts inside a parenthesis that the caller has already opened. With code 1 and one pair of
// words a and b, the caller's "(" and this row together read "(a) equals (b)".
void twoPartRow(Writer& w, const Field& row) {
  sideWords(w, row, 0);
  w.lit(")").lit(twoPartPhrase(row[0]));
  sideWords(w, row, 1);
  w.lit(")");
}

}  // namespace

void planningBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(
      w, printed, table,
      [](Writer& w, const Field& r) {
        w.lit("Toggle Signal: ").text(r[0]).lit("\n");
        w.lit("Affected Aspects:\n");
        const Field consequences = r[1];
        for (std::size_t c = 0; c < consequences.size(); ++c) {
          // A consequence is a title, a part and an effect, and the effect is a text, a direction
          // code and an amount. The effect's text is printed first, then the part and title in
          // parentheses.
          const Field q = consequences[c];
          const Field effect = q[2];
          w.blanks().text(effect[0]).lit("    ( ");
          // A consequence of a title alone shows the title without a part.
          if (q[1].size() > 0) w.text(q[1]).lit(" : ");
          w.text(q[0]).lit(" )");
          // Code 21 is a decrease; every other code is worded as an increase.
          w.lit(effect[1].is(21) ? "    Decreases by " : "    Increases by ").num(effect[2]).lit("\n");
        }
      },
      "\n\n");
}

void signalFilesBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(
      w, printed, table,
      [](Writer& w, const Field& r) {
        w.lit("Path: ").text(r[0]).lit("\n");
        w.lit("CheckRate: ").num(r[1]).lit("\n");
        w.lit("Activated Lines: \n");
        const Field signals = r[2];
        for (std::size_t s = 0; s < signals.size(); ++s) {
          const Field a = signals[s];
          w.blanks().lit("Line: ").num(a[0]).lit("\n");
          // The signal is stored as a position in Planning, and the first element of that record
          // is the text planningBlock prints as "Toggle Signal".
          w.blanks().lit("Signal: ").text(w.record(TableId::Planning, a[1])[0]).lit("\n");
          const Field mode = a[2];
          // A mode other than 1, 2 or 3 leaves the text after the label empty.
          w.blanks().lit("Toggle: ").lit(mode.is(1) ? "Both" : mode.is(2) ? "Off" : mode.is(3) ? "On" : "").lit("\n");
          w.blanks().lit("Parameter: ").text(a[3]).lit("\n");
          w.blanks().lit("-------\n");
        }
      },
      "\n\n");
}

void directLogicBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(
      w, printed, table,
      [](Writer& w, const Field& r) {
        w.lit("Effect(s):  (");
        // Two elements mean a list of statements with a list of conditions. Otherwise the record
        // holds a single row whose code, 4 or 5, is worded as always or never.
        if (r.size() == 2) {
          const Field statements = r[0];
          for (std::size_t i = 0; i < statements.size(); ++i) {
            // The label above already opened the parenthesis of the first statement, so only the
            // later ones open their own.
            if (i) w.lit("(");
            twoPartRow(w, statements[i]);
            if (i + 1 < statements.size()) w.lit(" and ");
          }
          w.lit("\nConditions:\n");
          const Field conditions = r[1];
          for (std::size_t i = 0; i < conditions.size(); ++i) {
            w.blanks().lit("(");
            twoPartRow(w, conditions[i]);
            // Line breaks go between conditions only; the last line is ended by the newlines after
            // the loop, which also add the empty line that closes the record.
            if (i + 1 < conditions.size()) w.lit("\n");
          }
          w.lit("\n\n");
          return;
        }
        const Field row = r[0];
        sideWords(w, row, 0);
        w.lit(") ").lit(row[0].is(4) ? "is always (" : row[0].is(5) ? "is never (" : "");
        sideWords(w, row, 1);
        w.lit(")\n\n");
      },
      "\n\n");
}

void comparativeLogicBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(
      w, printed, table,
      [](Writer& w, const Field& r) { w.lit("Logic: ").lit(comparativeSentence(w.agent(), r.v)).lit("\n\n"); }, "\n\n");
}

}  // namespace quenlor::report
