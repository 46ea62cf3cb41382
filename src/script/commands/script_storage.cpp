// ADDSCRIPT and REMOVESCRIPT: a script stores effect and condition scripts
// in the agent's ESets and CSets as the Scripting Engine window does.

#include "core/words.hpp"
#include "core/workbench.hpp"
#include "script/commands/routines.hpp"
#include "script/storage/script_store.hpp"

namespace quenlor::script {

namespace {

bool isNonEmptyText(const Value& v) { return v.isList() && !v.empty(); }

// "E" (either case) chooses the effect scripts, anything else the conditions.
TableId tableOfType(const Value& type) {
  return type.isList() && toString(toUpperCase(type)) == "E" ? TableId::ESets : TableId::CSets;
}

void cmd_addScript(ScriptEngine& e, const CommandArgs& a) {
  if (!isNonEmptyText(a[0]) || !isNonEmptyText(a[1])) return;
  Value title = Value::text("~~~");
  title.append(a[0]);
  e.workbench().agent[tableOfType(a[2])].push(Value::list({title, a[1]}));
}

void cmd_removeScript(ScriptEngine& e, const CommandArgs& a) {
  removeScriptsTitled(e.workbench().agent[tableOfType(a[1])], a[0]);
}

constexpr ScriptRoutine kRoutines[] = {
    {"cmd_addScript", cmd_addScript},
    {"cmd_removeScript", cmd_removeScript},
};

}  // namespace

std::span<const ScriptRoutine> scriptStorageRoutines() { return kRoutines; }

}  // namespace quenlor::script
