// The blocks of the personality lists, the timer setting, the timed actions,
// the memory stores and the environment.
#include "core/code_tables.hpp"
#include "reports/output/blocks.hpp"

namespace quenlor::report {

namespace {

// The triple holds a text, a function code and a parameter. Strength comes separately because it
// sits beside the triple in the record, at an index that depends on the list.
void aspectLines(Writer& w, const Field& triple, const Field& strength) {
  w.lit("Aspect: ").text(triple[0]).lit("\n");
  w.lit("UOSFunc: ").text(uosFuncName(triple[1].v)).lit("\n");
  w.lit("Parameter: ").num(triple[2]).lit("\n");
  w.lit("Strength: ").num(strength).lit("\n\n");
}

}  // namespace

// Ethics, Fears, Humor and Motivations share this renderer, so the printed name is what tells
// their blocks apart.
void personalityBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(
      w, printed, table, [](Writer& w, const Field& r) { aspectLines(w, r[0], r[1]); }, "\n\n");
}

void likesBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(
      w, printed, table,
      [](Writer& w, const Field& r) {
        // The leading flag moves the triple to r[1] and the strength to r[2], one place later than
        // in the personality lists.
        w.lit("Type: ").lit(r[0].isSet() ? "Likes\n" : "Dislikes\n");
        aspectLines(w, r[1], r[2]);
      },
      "\n\n");
}

void opinionsBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(
      w, printed, table,
      [](Writer& w, const Field& r) {
        w.lit("Opinion: ").text(r[0]).lit("\n");
        aspectLines(w, r[1], r[2]);
      },
      "\n\n");
}

void tickRateBlock(Writer& w, std::string_view printed, const Value& table) {
  // clang-format off
  const Field rate(table);
  // The table is itself the single record, a rate and a variant, so there are no fields to count
  // and the header is spelled out here with N/A.
  w.lit("Map: ").lit(printed).blanks().lit("Total Fields: N/A\n\n");
  w.lit("Tick Rate: ").num(rate[0]).lit("\n");
  // Only 60000 reads as "Minute"; every other variant is labelled "Second". The four newlines also
  // close the block.
  w.lit("Time Variant: ").num(rate[1]).blanks().lit("( ").lit(rate[1].is(60000) ? "Minute )\n\n\n\n" : "Second )\n\n\n\n");
  // clang-format on
}

void timedActionsBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(
      w, printed, table,
      [](Writer& w, const Field& r) {
        // The first element decides how the reference is read. In a text such as {72, 105} it is a
        // number, so the whole is printed; in {"", name} it is a list, so the name in second place
        // is printed.
        const Field reference = r[0];
        w.lit("Action to Perform: ");
        // An action title is a text; {"", name} names a custom action.
        if (reference.isList() && !reference[0].isList())
          w.text(reference);
        else
          w.text(reference[1]);
        w.lit("\n");
        w.lit("Ticks per Run: ").num(r[1]).lit("\n\n");
      },
      "\n\n");
}

void memoryBlock(Writer& w, std::string_view printed, const Value& table) {
  const Field store(table);
  const Field units = store[1];
  // The table holds the rate first and the units second, so the count comes from the units and not
  // from the size of the table, which would count the rate too.
  w.header(printed, units.size());
  w.lit("Memory Rate: ").num(store[0]).lit("%\n\n");
  for (std::size_t k = 0; k < units.size(); ++k) {
    // Also gives the buffer a chance to spill, so a large store reaches the file in pieces.
    w.fieldLine(k + 1);
    w.lit("Time {Year..Second}: ").num(units[k][0]).lit("\n");
    w.lit("Raw Memory Element: ").num(units[k][1]).lit("\n\n");
  }
}

void environmentBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(w, printed, table, [](Writer& w, const Field& r) {
    w.lit("Element: ").text(r[0]).lit(" -> ");
    const Field reference = r[1];
    // A list is a part index followed by a title position; anything else is the title position
    // alone. Both lead into AspectualLogic, where element 0 of a record is the title text and
    // element 2 its parts.
    if (reference.isList()) {
      const Field title = w.record(TableId::AspectualLogic, reference[1]);
      const Field partIndex = reference[0];
      Field part;
      if (partIndex.present && partIndex.v.isNumber()) {
        const std::int64_t p = partIndex.v.asInt();
        // Parts are counted from 1, so index 2 reads title[2][1]. The test keeps 0 and negative
        // numbers from wrapping into a huge unsigned index; part then stays an empty field and
        // only the title has a text to show.
        if (p >= 1) part = title[2][static_cast<std::size_t>(p - 1)];
      }
      w.text(part[0]).lit(":").text(title[0]);
    } else {
      w.text(w.record(TableId::AspectualLogic, reference)[0]);
    }
    w.lit(" - ").word(r[2][0]).lit(" @ ").num(r[2][1]).lit("\n\n");
  });
}

}  // namespace quenlor::report
