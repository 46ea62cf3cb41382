#include "engine/ilf/statement_support.hpp"

#include "core/workbench.hpp"
#include "engine/ilf/interpreter.hpp"

namespace quenlor {

bool pathAsStored(InternalFunctions& engine, const Value& statement, std::size_t index) {
  Value stored = engine.storedStatement()[1];
  Value filled = statement[1];
  if (index != kWholePayload) {
    stored = stored[index];
    filled = filled[index];
  }
  if (stored == filled) return true;
  engine.workbench().logAction("Refuse File Path Filled by Conversation\n");
  return false;
}

}  // namespace quenlor
