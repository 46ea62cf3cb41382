// The blocks of fuzzy logic, statements, actions, conceptual logic, matches,
// recursive words, effect sets, Omega logic and condition sets.
#include "engine/conditions/kind_table.hpp"
#include "reports/output/blocks.hpp"

namespace quenlor::report {

namespace {

// Texts joined by ", ".
void joinedTexts(Writer& w, const Field& texts) {
  // A field that is absent or not a list has size 0, so it prints nothing and the caller's label
  // stands alone on its line.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i) w.lit(", ");
    w.text(texts[i]);
  }
}

// A set whose name begins with "~~~" is its name and its script text, with
// no number line (its position still counts); every set ends with "\n".
template <class Lines>
void setBlock(Writer& w, std::string_view printed, const Value& table, Lines lines) {
  // A table that is not a list counts as empty and still gets its header, with count 0. Script
  // sets are included in the count.
  const std::size_t n = table.isList() ? table.size() : 0;
  w.header(printed, n);
  for (std::size_t k = 0; k < n; ++k) {
    const Field set(table[k]);
    if (isScriptSetName(set[0])) {
      w.text(set[0]).lit("\n").text(set[1]).lit("\n");
    } else {
      // The number is the set's place in the table, so after one script set in first place the
      // next set prints number 2.
      w.fieldLine(k + 1);
      lines(w, set);
    }
    w.lit("\n");
  }
}

}  // namespace

void fuzzyLogicBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(w, printed, table, [](Writer& w, const Field& r) {
    w.lit("Field Title: ").text(r[0]).lit("\n");
    const Field units = r[1];
    w.lit("Units: ").num(units).blanks().lit("( ");
    // The loop below writes the closing bracket together with the last unit, so with no units it
    // would never be written; this branch closes it instead.
    if (units.size() == 0) {
      w.lit(" )\n\n");
      return;
    }
    for (std::size_t i = 0; i < units.size(); ++i) {
      // A unit is {word position, mark}, and a mark other than 0 puts a star before the word: {{5,
      // 1}, {9, 0}} prints word 5 starred, a comma, then word 9 plain.
      if (units[i][1].isSet()) w.lit("*");
      w.word(units[i][0]);
      w.lit(i + 1 < units.size() ? ", " : " )\n\n");
    }
  });
}

void statementsBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(
      w, printed, table,
      [](Writer& w, const Field& r) {
        w.lit("Vocabulary #(s): ").num(r).blanks().lit("( ");
        if (r.size() == 0) {
          w.lit(" )\n\n");
          return;
        }
        for (std::size_t i = 0; i < r.size(); ++i) {
          // A list in place of a position is the wildcard and names no word, so {4, {'*'}, 7}
          // prints word 4, a star and word 7.
          if (r[i].isList())
            w.lit("*");
          else
            w.word(r[i]);
          w.lit(i + 1 < r.size() ? ", " : " )\n\n");
        }
      },
      "\n\n");
}

void actionsBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(w, printed, table, [](Writer& w, const Field& r) {
    // The type decides what the elements after the title mean: for a number other than 0 they are
    // a path and a communication file, otherwise they are all titles of sub-actions.
    const bool program = r[0].isSet();
    w.lit("Type of Action: ").num(r[0]).blanks().lit("( ").lit(program ? "Normal )\n" : "Combination )\n");
    w.lit("Title of Action: ").text(r[1]).lit("\n");
    if (program) {
      w.lit("Path: ").text(r[2]).lit("\n");
      w.lit("Comm. File: ").text(r[3]).lit("\n\n");
      return;
    }
    w.lit("Sub-Actions: ");
    // Sub-actions start at element 2, after type and title, which is why the separator test
    // compares with 2 and not 0.
    for (std::size_t i = 2; i < r.size(); ++i) {
      if (i > 2) w.lit(", ");
      w.text(r[i]);
    }
    w.lit("\n\n");
  });
}

void conceptualLogicBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(w, printed, table, [](Writer& w, const Field& r) {
    const bool value = r[1].isSet();
    w.lit("Variant Title: ").text(r[0]);
    w.lit("\nVariant Type: ").num(r[1]).blanks().lit("( ").lit(value ? "Value )\n" : "Text )\n");
    w.lit("Variant Value: ");
    // The value must be printed by its type, because text() prints nothing for a number and num()
    // would give the print form of a text rather than its characters.
    if (value)
      w.num(r[2]);
    else
      w.text(r[2]);
    w.lit("\n\n");
  });
}

void matchesBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(w, printed, table, [](Writer& w, const Field& r) {
    w.lit("Vocabulary #(s): ").num(r).blanks().lit("( ");
    for (std::size_t p = 0; p < r.size(); ++p) {
      const Field words = r[p];
      for (std::size_t i = 0; i < words.size(); ++i) {
        if (i) w.lit(", ");
        w.word(words[i]);
      }
      // The arrow follows the first list and the bracket closes after the second: {{3}, {8, 9}}
      // prints word 3, the arrow, then words 8 and 9.
      w.lit(p == 0 ? "  <-->  " : " )\n\n");
    }
  });
}

void recursiveWordsBlock(Writer& w, std::string_view printed, const Value& table) {
  // The record itself is the text here, not a list of fields, so it is passed whole.
  recordBlock(w, printed, table, [](Writer& w, const Field& r) { w.lit("Recursive Word: ").text(r).lit("\n\n"); });
}

void effectSetsBlock(Writer& w, std::string_view printed, const Value& table) {
  setBlock(w, printed, table, [](Writer& w, const Field& set) {
    w.lit("Title of Set: ").text(set[0]).lit("\n");
    w.lit("Components: \n");
    const Field effects = set[1];
    for (std::size_t i = 0; i < effects.size(); ++i)
      w.blanks().text(effects[i][0]).lit("  -  ").text(effects[i][1]).lit("\n");
  });
}

void omegaLogicBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(w, printed, table, [](Writer& w, const Field& r) {
    w.lit("Matching Effect Sets: ");
    joinedTexts(w, r[0]);
    w.lit("\n").lit("Matching Condition Sets: ");
    joinedTexts(w, r[1]);
    w.lit("\n\n");
  });
}

void conditionSetsBlock(Writer& w, std::string_view printed, const Value& table) {
  const Value& kinds = conditionKinds();
  setBlock(w, printed, table, [&](Writer& w, const Field& set) {
    w.lit("Title: ").text(set[0]).lit("\n");
    w.lit("Sub-Conditions: \n");
    const Field conditions = set[1];
    for (std::size_t c = 0; c < conditions.size(); ++c) {
      const Field condition = conditions[c];
      const Field kind = condition[0];
      w.blanks().num(kind).blanks().lit("( ");
      // The kind is a 1-based index into the table of kind names. The test keeps asInt() away from
      // an absent or non-number kind, which leaves the brackets empty.
      if (kind.present && kind.v.isNumber()) w.text(kinds.at1(kind.v.asInt()));
      w.lit(" )\n");
      const Field groups = condition[1];
      for (std::size_t g = 0; g < groups.size(); ++g) {
        const Field values = groups[g];
        w.blanks(3).lit("( ");
        for (std::size_t i = 0; i < values.size(); ++i) {
          w.text(values[i]);
          // The last value of a group closes its bracket and ends the line, so each group of
          // values stands on its own line under its condition.
          w.lit(i + 1 < values.size() ? ", " : " )\n");
        }
      }
    }
  });
}

}  // namespace quenlor::report
