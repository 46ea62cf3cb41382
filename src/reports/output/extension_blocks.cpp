// The blocks of the associative extensions, custom actions, inductive
// learning rules and custom functions.
#include "core/code_tables.hpp"
#include "reports/output/blocks.hpp"

namespace quenlor::report {

namespace {

// An association block's value: nothing when empty, texts joined by ", "
// for a list of texts, the text itself otherwise; a number by its print form.
void blockValue(Writer& w, const Field& value) {
  if (!value.isList()) {
    w.num(value);
    return;
  }
  if (value.size() > 0 && value[0].isList()) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i) w.lit(", ");
      w.text(value[i]);
    }
    return;
  }
  w.text(value);
}

// One line per internal-function statement, numbered from 1.
void statementLines(Writer& w, const Field& statements) {
  for (std::size_t j = 0; j < statements.size(); ++j) {
    const Field statement = statements[j];
    w.lit("    ( ").num(static_cast<std::int64_t>(j + 1)).lit(" )").blanks();
    const Value name = opcodeName(statement[0].v);
    if (name.empty())
      w.num(statement[0]);  // an opcode without a name shows its number
    else
      w.text(name);
    w.lit(" -> ");
    const Field payload = statement[1];
    for (std::size_t i = 0; i < payload.size(); ++i) {
      if (!payload[i].isList()) continue;
      w.text(payload[i]);
      if (i + 1 < payload.size()) w.lit(", ");
    }
    w.lit("\n");
  }
}

}  // namespace

void aExtBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(
      w, printed, table,
      [](Writer& w, const Field& r) {
        w.lit("Bank 1 Type: ").text(itemKindName(r[0][0].v)).lit("\n");
        w.lit("Bank 2 Type: ").text(itemKindName(r[1][0].v)).lit("\n");
        w.lit("Parameters: ");
        blockValue(w, r[0][1]);
        w.lit(" <==> ");
        blockValue(w, r[1][1]);
        w.lit("\n\n");
      },
      "\n\n");
}

void customActionsBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(
      w, printed, table,
      [](Writer& w, const Field& r) {
        w.lit("Custom Action Title: ").text(r[0]).lit("\n");
        w.lit("Components:\n");
        const Field steps = r[1];
        for (std::size_t s = 0; s < steps.size(); ++s)
          w.blanks().text(steps[s][0]).lit("  -  ").text(steps[s][1]).lit("\n");
        w.lit("\n");
      },
      "\n\n");
}

void inductiveLearningBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(
      w, printed, table,
      [](Writer& w, const Field& r) {
        w.lit("Input Trigger: ").text(r[0]).lit("\n");
        w.lit("Matching Functions:\n");
        statementLines(w, r[1]);
        w.lit("\n");
      },
      "\n\n");
}

void ilExtensionsBlock(Writer& w, std::string_view printed, const Value& table) {
  recordBlock(
      w, printed, table,
      [](Writer& w, const Field& r) {
        w.lit("Extension Title: ").text(r[0]).lit("\n");
        w.lit("Input Trigger: ").text(r[1]).lit("\n");
        w.lit("Matching Functions:\n");
        statementLines(w, r[2]);
        w.lit("\n");
      },
      "\n\n");
}

}  // namespace quenlor::report
