#pragma once
// assignConcept: copies the parameter of a conceptual variant into one field
// of one entry (or a memory capacity, an emotion, the timer ticks), as the
// concept categories say. The record is {parameter kind 0/1 (carried, not
// read), variant title, category code, component}: the component is the
// entry as it stood when it was chosen (found again by its key field or as a
// whole record) or, for memory, emotion and timer, a position.
//
// An assignment never leaves an entry whose shape differs from its table's
// layout: a variant that is gone, a parameter of another kind than the field
// holds, an entry that has no such field (a marker line) or a component
// position past the list change nothing. Paths are never decided by
// conversation: a variant that a reply marker filled is refused for the
// action, comm-file and signal-file paths.

#include <cstdint>
#include <string_view>

#include "core/value.hpp"

namespace quenlor {

class Workbench;

inline constexpr std::string_view kAssignConceptRoutineName = "assignConcept";

enum class ConceptOutcome {
  Applied,
  NoCategory,        // a separator, a code outside 1..70, a damaged record
  NoVariant,         // no ConceptualLogic variant of that title
  FromConversation,  // a path category and a variant filled by a reply marker
  WrongKind,         // the parameter does not fit the field
  NoEntry,           // the chosen entry is gone or changed
  NoField,           // the entry has no such field (its marker line)
  BadComponent,      // a memory or emotion position outside the list
};

// What assignConcept would do with the record, changing nothing (NoEntry for
// an entry not found even where assignConcept would still learn the word).
ConceptOutcome checkConceptAssignment(const Workbench& wb, const Value& record);

// Logs "Assign Concept\n" and applies the record; a refused path logs
// "Refuse File Path Filled by Conversation\n" as well.
ConceptOutcome assignConcept(Workbench& wb, const Value& record);

// True for the categories whose field is a file path.
bool isPathCategory(std::int64_t code);

// Registers assignConcept under kAssignConceptRoutineName: args {record}.
void registerAssignConcept(Workbench& wb);

}  // namespace quenlor
