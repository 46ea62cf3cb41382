// Knowledge bases (nested lists held in script variables, read and changed
// at a path of positions) and the lambda buffer, the 100 cells that outlive
// every script run.

#include <string>
#include <vector>

#include "core/print_notation.hpp"
#include "script/commands/routines.hpp"
#include "script/engine/value_ops.hpp"

namespace quenlor::script {

namespace {

// Builds lists, reads or replaces one element deep inside nested lists, and keeps values in the
// engine's lambda buffer. A path is a list of positions counted from 1, one for each level, and
// each is checked against the list it enters before it becomes a zero-based index. Results go to a
// script variable through setVar, while buffer cells live in the engine itself. Bad sizes and
// positions fault the line before a result is stored.
constexpr std::size_t kMaxPathLength = 10;

void cmd_createKB(ScriptEngine& e, const CommandArgs& a) {
  std::int64_t count;
  if (a[2].isList()) {
    e.fault("CREATEKB count must be a number");
    return;
  }
  if (!needWhole(e, a[2], count, "CREATEKB count")) return;
  if (count < 0) {
    e.fault("CREATEKB count must not be negative");
    return;
  }
  // Checked while count is known to be non-negative, so the cast cannot turn a negative number
  // into a huge size, and before the list is built.
  if (!fitsList(e, static_cast<std::size_t>(count))) return;
  e.setVar(a, 0, Value::filled(static_cast<std::size_t>(count), toNumber(a[1])));
}

void cmd_createMultVec(ScriptEngine& e, const CommandArgs& a) {
  const Value& dims = a[0];
  if (!dims.isList() || dims.empty()) {
    e.fault("CREATEMULTVEC needs a list of sizes");
    return;
  }
  std::vector<std::size_t> sizes;
  std::size_t total = 1;
  for (std::size_t i = 0; i < dims.size(); ++i) {
    std::int64_t d;
    if (!wholeArgument(dims[i], d) || d < 0) {
      e.fault("CREATEMULTVEC sizes must be whole numbers of at least 0");
      return;
    }
    // Every level counts: the lists share their rows, but whoever walks
    // them later meets every element.
    if (d != 0 && total > kMaxScriptListSize / static_cast<std::size_t>(d)) {
      e.fault("list too long");
      return;
    }
    // A size of 0 counts as 1, so the other levels are still held to the limit: {1000,0} has 1000
    // empty rows.
    total *= d == 0 ? 1 : static_cast<std::size_t>(d);
    sizes.push_back(static_cast<std::size_t>(d));
  }
  if (!fitsDepth(e, a[1], static_cast<int>(sizes.size()))) return;
  Value level = a[1];
  // Works from the innermost size outwards. Sizes {2,3} with 0 first give the row {0,0,0}, then a
  // list of two such rows.
  for (std::size_t i = sizes.size(); i-- > 0;) level = Value::filled(sizes[i], level);
  e.setVar(a, 2, std::move(level));
}

void cmd_query_KB(ScriptEngine& e, const CommandArgs& a) {
  if (a[0].isNumber()) {
    e.fault("QUERYKB path must be a braced list such as {2,1}");
    return;
  }
  const Value path = toNumber(a[0]);
  if (!path.isList()) {
    e.fault("QUERYKB path must be a braced list such as {2,1}");
    return;
  }
  // An empty path leaves this as it is, so the whole knowledge base is the result. In
  // {{1,2},{3,4}} the path {2,1} goes to {3,4} and then to 3.
  Value kb = a[1];
  for (std::size_t k = 0; k < path.size(); ++k) {
    std::int64_t i;
    if (!kb.isList() || !wholeArgument(path[k], i) || i < 1 || static_cast<std::uint64_t>(i) > kb.size()) {
      e.fault("QUERYKB path " + toString(a[0]) + " leads outside the knowledge base");
      return;
    }
    kb = kb[static_cast<std::size_t>(i - 1)];
  }
  e.setVar(a, 2, std::move(kb));
}

void cmd_modifyKB(ScriptEngine& e, const CommandArgs& a) {
  const Value& path = a[1];
  if (!path.isList()) {
    e.fault("MODIFYKB path must be a list of positions");
    return;
  }
  // An empty or overlong path is no fault here: the result variable gets the knowledge base
  // unchanged. Past this test steps has at least one entry, which steps.back() relies on.
  if (path.empty() || path.size() > kMaxPathLength) {
    e.setVar(a, 3, a[0]);
    return;
  }
  // Check the whole path before anything changes.
  std::vector<std::size_t> steps;
  Value at = a[0];
  for (std::size_t k = 0; k < path.size(); ++k) {
    std::int64_t i;
    if (!at.isList() || !wholeArgument(path[k], i) || i < 1 || static_cast<std::uint64_t>(i) > at.size()) {
      e.fault("MODIFYKB path " + valueToText(path) + " leads outside the knowledge base");
      return;
    }
    steps.push_back(static_cast<std::size_t>(i - 1));
    at = at[steps.back()];
  }
  // Lets go of the element the walk ended on, so this handle does not keep it shared during the
  // update.
  at = Value();
  if (!fitsDepth(e, a[2], static_cast<int>(steps.size()))) return;
  // Taken before the knowledge base is, so the new value is in hand even when both arguments name
  // one variable.
  Value value = a[2];
  // Every list on the way is unshared before it changes, so no other holder
  // of the knowledge base sees the change.
  Value kb = e.takeForUpdate(a, 0, 3);
  Value* cell = &kb;
  // Stops one step short, at the list that holds the final position: for path {2,1} it enters
  // index 1, and set then replaces index 0 there.
  for (std::size_t k = 0; k + 1 < steps.size(); ++k) cell = cell->mutableAt(steps[k]);
  cell->set(steps.back(), std::move(value));
  e.setVar(a, 3, std::move(kb));
}

// The variable stays but holds the number -1, so a later cmd_query_KB with a non-empty path faults
// on it.
void cmd_destroyKB(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 0, Value(-1)); }

void cmd_lambdaBuffer(ScriptEngine& e, const CommandArgs& a) {
  const Value index = toNumber(a[1]);
  // Cell 0 is skipped without a fault, before the mode is even looked at.
  if (index.isNumber() && index == Value(0)) return;
  const Value mode = upperCaseDeep(a[0]);
  const bool read = mode == Value::text("READ");
  // An unknown mode is ignored too, and since this comes before the range test, a bad cell number
  // faults only for READ or WRITE.
  if (!read && mode != Value::text("WRITE")) return;
  std::int64_t i;
  if (!wholeArgument(index, i) || i < 1 || static_cast<std::uint64_t>(i) > kLambdaBufferCells) {
    e.fault("LAMBDABUFFER cell " + valueToText(index) + " is outside 1 to 100");
    return;
  }
  Value& cell = e.lambdaBuffer[static_cast<std::size_t>(i - 1)];
  // Argument 2 serves both ways: READ stores the cell in that variable, WRITE takes its value for
  // the cell.
  if (read)
    e.setVar(a, 2, cell);
  else
    cell = a[2];
}

constexpr ScriptRoutine kRoutines[] = {
    {"cmd_createKB", cmd_createKB}, {"cmd_createMultVec", cmd_createMultVec}, {"cmd_query_KB", cmd_query_KB},
    {"cmd_modifyKB", cmd_modifyKB}, {"cmd_destroyKB", cmd_destroyKB},         {"cmd_lambdaBuffer", cmd_lambdaBuffer},
};

}  // namespace

std::span<const ScriptRoutine> knowledgeRoutines() { return kRoutines; }

}  // namespace quenlor::script
