/*
 * Turns a statement list into display lines by looking up each opcode's renderer and carrying the
 * previous line forward where there is none; a value that is not a list gives no lines.
 */
#include "engine/ilf/rendering.hpp"

namespace quenlor {

std::vector<Value> renderILFSteps(const Value& initialLine, const Value& statements, const OpcodeTable& opcodes) {
  std::vector<Value> lines;
  if (!statements.isList()) return lines;
  lines.reserve(statements.size());
  Value current = initialLine;
  for (std::size_t i = 0; i < statements.size(); ++i) {
    Value statement = statements[i];
    // Only a list is indexed for its opcode; anything else is looked up with a default value.
    Value opcode = statement.isList() ? statement[0] : Value();
    const OpcodeTable::Entry* entry = opcodes.find(opcode);
    if (entry && entry->render) current = entry->render(statement);
    lines.push_back(current);
  }
  return lines;
}

}  // namespace quenlor
