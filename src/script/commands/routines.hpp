#pragma once
// The command families of the script engine, each a list of named routines
// that the keyword table binds by name.

#include <span>
#include <vector>

#include "script/engine/script_engine.hpp"

namespace quenlor::script {

std::span<const ScriptRoutine> flowRoutines();            // jumps, conditions, script calls, loops
std::span<const ScriptRoutine> arithmeticRoutines();      // numbers, comparisons, truth, bits
std::span<const ScriptRoutine> textAndListRoutines();     // texts, lists, searches, tokenising
std::span<const ScriptRoutine> knowledgeRoutines();       // knowledge lists, lambda buffer
std::span<const ScriptRoutine> scriptStorageRoutines();   // effect and condition scripts of the agent
std::span<const ScriptRoutine> agentAndWindowRoutines();  // the agent, its maps and the windows

// Families built outside the engine's own set, passed in through
// ScriptEngine's moreRoutines; the native ones need ScriptEngine::services.native.
std::span<const ScriptRoutine> memoryRoutines();      // raw and shared memory
std::span<const ScriptRoutine> nativeCallRoutines();  // DLL calls, ports, graphics and low memory
std::span<const ScriptRoutine> neuralRoutines();      // the neural network
// The three above as one list.
std::vector<ScriptRoutine> nativeRoutines();
std::span<const ScriptRoutine> networkRoutines();
std::span<const ScriptRoutine> consoleRoutines();  // console, text files, waits, MSGWIN (services.console)     //
                                                   // DOWNLOAD, UPLOAD (needs services.downloads)

// Shared argument checks: each reports a fault naming the command's need
// and answers false when the argument does not fit.
bool needList(ScriptEngine& engine, const Value& v, const char* what);
bool needWhole(ScriptEngine& engine, const Value& v, std::int64_t& out, const char* what);
// A list a script may keep: not longer than the list limit, not nested
// deeper than the depth limit.
bool fitsList(ScriptEngine& engine, std::size_t size);
bool fitsDepth(ScriptEngine& engine, const Value& element, int extraLevels = 1);

}  // namespace quenlor::script
