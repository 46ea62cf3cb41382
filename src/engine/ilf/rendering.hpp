#pragma once
// Statement lists as readable lines, one line per statement, first to last
// (the order in which the editors entered them, the opposite of the order in
// which they run). A statement whose opcode has no display line repeats the
// line above it (the initial line for the first), so that the position of a
// line is always the position of its statement: the editors' Remove buttons
// rely on it.

#include <vector>

#include "core/value.hpp"
#include "engine/ilf/opcodes.hpp"

namespace quenlor {

// The lines the list control is to hold, in order.
std::vector<Value> renderILFSteps(const Value& initialLine, const Value& statements,
                                  const OpcodeTable& opcodes = standardOpcodeTable());

}  // namespace quenlor
