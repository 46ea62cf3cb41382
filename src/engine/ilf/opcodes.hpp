#pragma once
// The internal-function statements: every opcode the editors produce with its
// step name and family, and the opcode table through which the interpreter
// runs a statement and the renderer shows it. Each statement family registers
// its handlers and display lines here; a family not built yet leaves its
// opcodes without a handler (the interpreter then logs and skips them).

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/value.hpp"

namespace quenlor {

class InternalFunctions;

// Assign Concept and Run Condition Set are the two opcodes that are not
// whole numbers; opcodes compare by numeric value.
inline constexpr double kIlfAssignConcept = 102.38384;
inline constexpr double kIlfRunConditionSet = 10227.9;

struct IlfOpcodeInfo {
  double opcode;
  std::string_view stepName;  // "Map Sentence", "Add (Dis)Like", ...
  std::string_view family;    // the family of statements that handles it
};

// Every opcode of the editors, in the order of their families. What each
// statement carries is told with its family's handlers.
const std::vector<IlfOpcodeInfo>& ilfOpcodes();
// The entry of an opcode (numeric equality); nullptr for any other value.
const IlfOpcodeInfo* findIlfOpcode(const Value& opcode);

// Runs one statement (its run's private copy, markers filled).
using StatementHandler = std::function<void(InternalFunctions& engine, const Value& statement)>;
// The statement's display line, built from the statement as stored.
using StatementRenderer = std::function<Value(const Value& statement)>;

class OpcodeTable {
 public:
  struct Entry {
    StatementHandler run;
    StatementRenderer render;
  };
  // One handler and one display line per opcode; adding again replaces them.
  void add(double opcode, StatementHandler run, StatementRenderer render);
  const Entry* find(const Value& opcode) const;
  std::size_t size() const { return entries_.size(); }

 private:
  std::unordered_map<double, Entry> entries_;
};

// The table of every statement family built so far.
OpcodeTable standardOpcodeTable();

// Display-line helpers shared by the families. A line is a text; fields are
// joined as stored: a text adds its characters, a number the one character
// of that code, a list its elements one after another.
Value displayLine(std::string_view phrase);
void joinField(Value& line, const Value& field);
void joinText(Value& line, std::string_view text);

}  // namespace quenlor
