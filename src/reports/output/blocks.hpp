#pragma once
// The blocks of the output report, one function per block, grouped by family
// in their own files. Each writes the whole block (header, records, trailer)
// for the table it is given; the frame adds the separator.

#include <string_view>

#include "core/value.hpp"
#include "reports/output/report_writer.hpp"

namespace quenlor::report {

using BlockFn = void (*)(Writer& w, std::string_view printed, const Value& table);

// Base lists and classifications.
void vocabularyBlock(Writer&, std::string_view, const Value&);
void sameSentBlock(Writer&, std::string_view, const Value&);
void inputPositionsBlock(Writer&, std::string_view, const Value&);
void iQuantitiesBlock(Writer&, std::string_view, const Value&);
void oQuantitiesBlock(Writer&, std::string_view, const Value&);
void preSyntaxBlock(Writer&, std::string_view, const Value&);
void syntaxBlock(Writer&, std::string_view, const Value&);
void semanticsBlock(Writer&, std::string_view, const Value&);
void sentenceFormsBlock(Writer&, std::string_view, const Value&);
void classificationsBlock(Writer&, std::string_view, const Value&);

// I/O comparison and link tables, chosen by the table's name; false for a
// name that is none of them.
bool linkTableBlock(Writer& w, std::string_view name, const Value& table);

// Fuzzy logic, statements, actions, sets.
void fuzzyLogicBlock(Writer&, std::string_view, const Value&);
void statementsBlock(Writer&, std::string_view, const Value&);
void actionsBlock(Writer&, std::string_view, const Value&);
void conceptualLogicBlock(Writer&, std::string_view, const Value&);
void matchesBlock(Writer&, std::string_view, const Value&);
void recursiveWordsBlock(Writer&, std::string_view, const Value&);
void effectSetsBlock(Writer&, std::string_view, const Value&);
void omegaLogicBlock(Writer&, std::string_view, const Value&);
void conditionSetsBlock(Writer&, std::string_view, const Value&);

// Abstract to relational logic.
void abstractLogicBlock(Writer&, std::string_view, const Value&);
void associationListBlock(Writer&, std::string_view, const Value&);
void associativeLogicBlock(Writer&, std::string_view, const Value&);
void responsiveLogicBlock(Writer&, std::string_view, const Value&);
void aspectualLogicBlock(Writer&, std::string_view, const Value&);
void conversionalLogicBlock(Writer&, std::string_view, const Value&);
void quantumLogicBlock(Writer&, std::string_view, const Value&);
void relationalLogicBlock(Writer&, std::string_view, const Value&);

// Personality, timer, memory, environment.
void personalityBlock(Writer&, std::string_view, const Value&);
void likesBlock(Writer&, std::string_view, const Value&);
void opinionsBlock(Writer&, std::string_view, const Value&);
void tickRateBlock(Writer&, std::string_view, const Value&);
void timedActionsBlock(Writer&, std::string_view, const Value&);
void memoryBlock(Writer&, std::string_view, const Value&);
void environmentBlock(Writer&, std::string_view, const Value&);

// Planning, signal files, direct and comparative logic.
void planningBlock(Writer&, std::string_view, const Value&);
void signalFilesBlock(Writer&, std::string_view, const Value&);
void directLogicBlock(Writer&, std::string_view, const Value&);
void comparativeLogicBlock(Writer&, std::string_view, const Value&);

// Extensions, custom actions, inductive learning.
void aExtBlock(Writer&, std::string_view, const Value&);
void customActionsBlock(Writer&, std::string_view, const Value&);
void inductiveLearningBlock(Writer&, std::string_view, const Value&);
void ilExtensionsBlock(Writer&, std::string_view, const Value&);

}  // namespace quenlor::report
