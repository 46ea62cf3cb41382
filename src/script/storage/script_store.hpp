#pragma once
// Where scripts are kept and how they travel in script files (".qns").
//
// Effect and condition scripts are entries {"~~~TITLE", text} of the agent's
// ESets and CSets (the other entries there are ordinary sets); functions and
// procedures are {TITLE, text} entries of the script engine's own two lists.
// A script file is a sequence of blocks: a header line (keyword, blank,
// title), then the script's lines.

#include <string>
#include <vector>

#include "core/value.hpp"

namespace quenlor::script {

enum class ScriptKind { Effect, Condition, Function, Procedure };

// The four lists a script can be stored in.
struct ScriptLists {
  Value& effects;     // the agent's ESets
  Value& conditions;  // the agent's CSets
  Value& functions;
  Value& procedures;
  Value& of(ScriptKind kind);
};

// The title an entry of that kind is stored under: effect and condition
// titles get "~~~" in front unless they hold it somewhere already.
Value storedScriptTitle(ScriptKind kind, const Value& title);

// True for an entry whose title is a text beginning with "~~~".
bool isScriptEntry(const Value& entry);

// Position (from 1) of the first entry titled exactly title; 0 when none.
std::size_t findScript(const Value& list, const Value& title);

// Removes every entry titled exactly title; answers how many went.
std::size_t removeScriptsTitled(Value& list, const Value& title);

struct ImportedScript {
  ScriptKind kind;
  Value title;  // as it is to be stored (effects and conditions with "~~~")
  Value text;
};

// The scripts of a script file's lines, upper-cased as they are stored. A
// header is a line beginning with EFFECT, CONDITION, FUNCTION or PROCEDURE
// followed by a blank or the line's end; a block ends before the next header
// or a line "EOF"; empty lines at the end of a block are not part of its
// text; a header without a title starts no script.
std::vector<ImportedScript> readScriptFile(const Value& lines);

enum class ScriptExport { Effects, Conditions, All };

// The whole text of a script file of that choice; "" when no script of it is
// stored (then no file is written).
std::string writeScriptFile(const Value& effects, const Value& conditions, const Value& functions,
                            const Value& procedures, ScriptExport choice);

}  // namespace quenlor::script
