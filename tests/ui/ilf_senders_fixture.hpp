#pragma once
// The ILF window's statement senders driven as the user drives them: a
// group's fields set, a form chosen, its button pressed; then the temporary
// functions, the message shown and the fields left are compared with a row
// of a table.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/print_notation.hpp"
#include "engine/ilf/opcodes.hpp"
#include "ui/ilf_fixture.hpp"

namespace quenlor::ui::testing {

inline Value T(std::string_view s) { return Value::text(s); }
inline Value L(std::initializer_list<Value> items) { return Value::list(items); }
inline Value S(double opcode, Value payload) {
  Value op = static_cast<double>(static_cast<std::int64_t>(opcode)) == opcode ? Value(static_cast<std::int64_t>(opcode))
                                                                              : Value(opcode);
  return Value::list({op, std::move(payload)});
}
// A relational statement with its form flag.
inline Value S3(double opcode, Value payload, std::int64_t flag) {
  Value s = S(opcode, std::move(payload));
  s.push(Value(flag));
  return s;
}

// One control of a group set: "group.key" and a text, a list position or a
// check.
struct Set {
  std::string control;
  std::string text;
  int index = -1;
  int check = -1;
};
inline Set E(std::string control, std::string text) { return {std::move(control), std::move(text)}; }
inline Set P(std::string control, int index) { return {std::move(control), {}, index}; }
inline Set C(std::string control, bool on = true) { return {std::move(control), {}, -1, on ? 1 : 0}; }

struct Shown {
  std::string message, title;
};

struct SenderCase {
  std::string name;
  std::string handler;
  int form = 0;
  std::vector<Set> state;
  std::vector<Value> statements;                                // the temporary functions after, in order
  std::optional<Shown> refusal = {};                            // the message shown instead
  std::vector<std::pair<std::string, std::string>> after = {};  // field texts after the press
};

struct SendersFixture : IlfFixture {
  TempFunctionsOpenings openings{s};

  SendersFixture() { s.prompter.clear(); }

  // Every field of the group empty, no list item chosen, nothing checked.
  void blank(std::string_view groupKey) {
    for (const ilf::FlowGroup& g : ilf::formGroups()) {
      if (g.key != groupKey) continue;
      std::vector<std::string_view> keys{g.key};
      for (const ilf::FlowItem& item : g.items) {
        using ilf::Piece;
        if (item.piece == Piece::Stack) keys.push_back(keys.back());
        if (item.piece == Piece::Box) keys.push_back(item.name.empty() ? keys.back() : item.name);
        if (item.piece == Piece::End && keys.size() > 1) keys.pop_back();
        if (item.name.empty() || item.piece == Piece::Box || item.piece == Piece::Button) continue;
        const Id id = app.id(ilf::controlName(keys.back(), item.name));
        switch (item.piece) {
          case Piece::Edit: toolkit::clearText(id); break;
          case Piece::Picker:
          case Piece::List: toolkit::setIndex(id, 0); break;
          case Piece::Check:
          case Piece::Radio: toolkit::setCheckState(id, false); break;
          default: break;
        }
      }
    }
  }
  Id named(const std::string& control) const { return app.id("ilfWindow." + control); }
  void apply(const std::vector<Set>& state) {
    for (const Set& set : state) {
      const Id id = named(set.control);
      EXPECT_NE(id, 0) << set.control;
      if (set.index >= 0) {
        toolkit::setIndex(id, set.index);
      } else if (set.check >= 0) {
        toolkit::setCheckState(id, set.check == 1);
      } else {
        toolkit::setText(id, set.text);
      }
    }
  }
  std::string text(const std::string& control) const { return toolkit::getText(named(control)); }

  // Runs each case from empty temporary functions and a blank group.
  void runTable(const std::vector<SenderCase>& cases, const std::vector<std::string_view>& groups) {
    for (const SenderCase& c : cases) {
      SCOPED_TRACE(c.name);
      app.temporaryFunctions = Value::list();
      for (std::string_view g : groups) blank(g);
      apply(c.state);
      app.ilfForm = c.form;
      s.prompter.clear();
      const Agent before = app.workbench.agent;
      const int opened = openings.count();
      ASSERT_TRUE(app.call(c.handler)) << c.handler;
      std::vector<Value> got(app.temporaryFunctions.begin(), app.temporaryFunctions.end());
      ASSERT_EQ(got.size(), c.statements.size()) << valueToText(app.temporaryFunctions);
      for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_TRUE(got[i] == c.statements[i])
            << "statement " << i + 1 << ": " << valueToText(got[i]) << ", want " << valueToText(c.statements[i]);
      // Every opcode composed is one the opcode table knows.
      for (const Value& st : got) EXPECT_NE(findIlfOpcode(st[0]), nullptr) << valueToText(st);
      if (c.refusal) {
        ASSERT_EQ(s.prompter.messageCount(), 1u);
        EXPECT_EQ(s.prompter.lastMessage().text, c.refusal->message);
        EXPECT_EQ(s.prompter.lastMessage().title, c.refusal->title);
        EXPECT_EQ(openings.count(), opened);
      } else {
        EXPECT_EQ(s.prompter.messageCount(), 0u) << s.prompter.lastMessage().text;
        EXPECT_GT(openings.count(), opened);
      }
      for (const auto& [control, expected] : c.after) EXPECT_EQ(text(control), expected) << control;
      // Composing a statement changes no table of the agent.
      EXPECT_TRUE(before.tables == app.workbench.agent.tables);
    }
  }
};

}  // namespace quenlor::ui::testing
