// The Vocabulary block and the blocks of the base lists and classifications.
#include "core/code_tables.hpp"
#include "core/words.hpp"
#include "reports/output/blocks.hpp"

namespace quenlor::report {

namespace {

// "<label><list>          ( item, item )" then the ending.
template <class Item>
void listLine(Writer& w, std::string_view label, const Field& list, Item item, std::string_view ending) {
  // The list is written twice: first as stored, then item by item through the callback, so the raw
  // codes stay visible beside their names.
  w.lit(label).num(list).blanks().lit("( ");
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The comma goes before every item but the first, so an empty list leaves just the two
    // brackets with blanks between them.
    if (i) w.lit(", ");
    item(list[i]);
  }
  w.lit(" )").lit(ending);
}

// Reads the weight from the record's second field. Its two line ends also close the record with a
// blank line, so it has to be the last thing written for a record.
void weight(Writer& w, std::string_view label, const Field& record) { w.lit(label).num(record[1]).lit("\n\n"); }

}  // namespace

void vocabularyBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(w, printed, table, [](Writer& w, const Field& r) {
    w.lit("Word   : ").text(r[0]).lit("\n");
    w.lit("Weight : ").num(r[1]).lit("\n\n");
  });
}

void sameSentBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(w, printed, table, [](Writer& w, const Field& r) {
    // The callback captures the record writer by reference, which holds because listLine runs it
    // before returning.
    listLine(
        w, "Input #(s): ", r[0], [&](const Field& i) { w.word(i); }, "\n");
    weight(w, "Weight of Link: ", r);
  });
}

void inputPositionsBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(w, printed, table, [](Writer& w, const Field& r) {
    // The first field is a pair, word position then place in the input; the weight sits beside the
    // pair, not inside it.
    wordLine(w, r[0][0]);
    w.lit("Position #: ").num(r[0][1]).lit("\n");
    weight(w, "Weight of Link: ", r);
  });
}

void iQuantitiesBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(w, printed, table, [](Writer& w, const Field& r) {
    w.lit("Input Quantity: ").num(r[0]).lit("\n");
    weight(w, "Weight of Field: ", r);
  });
}

void oQuantitiesBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(w, printed, table, [](Writer& w, const Field& r) {
    w.lit("Output Quantity: ").num(r[0]).lit("\n");
    weight(w, "Weight of Field: ", r);
  });
}

void preSyntaxBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(w, printed, table, [](Writer& w, const Field& r) {
    wordLine(w, r[0][0]);
    // The second half of the pair is a code, turned into a name by posTagName; the semantics block
    // has the same layout but uses roleName.
    w.lit("Syntax Type: ").text(posTagName(r[0][1].v)).lit("\n");
    weight(w, "Weight of Field: ", r);
  });
}

void syntaxBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(w, printed, table, [](Writer& w, const Field& r) {
    listLine(
        w, "Syntax Tags: ", r[0], [&](const Field& tag) { w.text(posTagName(tag.v)); }, "\n");
    weight(w, "Weight of Field: ", r);
  });
}

void semanticsBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(w, printed, table, [](Writer& w, const Field& r) {
    wordLine(w, r[0][0]);
    w.lit("Semantic Type: ").text(roleName(r[0][1].v)).lit("\n");
    weight(w, "Weight of Field: ", r);
  });
}

void sentenceFormsBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(w, printed, table, [](Writer& w, const Field& r) {
    w.lit("Semantic Order: ");
    const Field roles = r[0];
    for (std::size_t i = 0; i < roles.size(); ++i) {
      if (i) w.lit(", ");
      const Field c = roles[i];
      // Codes 1, 3, 2 print as "Subject, Verb, Object"; any other code prints as "Unknown". Unlike
      // listLine, this line does not show the stored codes.
      w.lit(c.is(1) ? "Subject" : c.is(2) ? "Object" : c.is(3) ? "Verb" : "Unknown");
    }
    w.lit("\n");
    weight(w, "Weight of Field: ", r);
  });
}

void classificationsBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(w, printed, table, [](Writer& w, const Field& r) {
    w.lit("Class: ").text(r[0]).lit("\n");
    // These records print no weight, so the ending passed here supplies the blank line that weight
    // writes in the other blocks.
    listLine(
        w, "Units: ", r[1], [&](const Field& i) { w.word(i); }, "\n\n");
  });
}

}  // namespace quenlor::report
