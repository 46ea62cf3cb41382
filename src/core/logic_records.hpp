#pragma once
// Logic-record operations: adding and removing the records with inner lists
// that the logic editors and the internal-function engine edit (aspectual
// titles with their aspects and parts, fuzzy fields and their ordered units,
// classes and their units, planning signals and their consequences, signal
// files, conversions).
//
// Each operation takes a table (or an inner list) and returns the changed
// copy, which the caller stores back. insertFuzzyUnit, addClassUnit and
// addConversion also learn a word into the Vocabulary passed to them and
// leave the raised Vocabulary there. No operation reports an error: what
// cannot be found, and any position or record shape that does not fit (these
// values also come from saved rules), leaves the table unchanged.

#include <cstdint>

#include "core/value.hpp"

namespace quenlor {

// --- aspectual titles, parts and aspects (AspectualLogic) ---
// AspectTitle {title, title aspects, parts}; AspectPart {part, part aspects};
// AspectDegree {Vocabulary position of the aspect word, degree}.

// Appends {title, {}, {}} unless findTitle finds the title.
Value addTitleRecord(Value aspectualLogic, const Value& title);
// Without the title record at position; 0 or a position outside the table
// leaves it unchanged.
Value removeTitleRecord(Value aspectualLogic, const Value& position);
// Position of part among the parts of the title at titlePosition; 0 for
// title position 0 or one outside the table (guarded search on field 1).
std::int64_t findPart(const Value& aspectualLogic, const Value& titlePosition, const Value& part);
// Appends {part, {}} to that title's parts unless findPart finds it.
Value addPartRecord(Value aspectualLogic, const Value& titlePosition, const Value& part);
// Removes the part record that findPart finds.
Value removePartRecord(Value aspectualLogic, const Value& titlePosition, const Value& part);
// Position in an aspect list of the aspect: a text is first replaced by its
// Vocabulary position (exact text); 0 for an empty list or the aspect 0.
std::int64_t findAspect(const Value& vocabulary, const Value& aspects, const Value& aspect);
// Appends the AspectDegree unless findAspect finds its field 1.
Value addAspect(const Value& vocabulary, Value aspects, const Value& aspectDegree);
// Removes the record that findAspect finds.
Value removeAspect(const Value& vocabulary, Value aspects, const Value& aspect);

// --- fuzzy fields (FuzzyLogic) and classes (Classifications) ---
// FuzzyField {title, units in order}, FuzzyUnit {Vocabulary position, flag};
// ClassEntry {title, list of Vocabulary positions}.

// Appends {title, {}} unless a record already has that title (guarded, so an
// empty title is appended every time).
Value addTitledList(Value list, const Value& title);
Value addClass(Value classifications, const Value& title);
// Learns the lower-cased unit word, then inserts {position, flag} into the
// field at place: "first", "last" (any case), {"same as", reference word}
// (flag 1, right after the reference) or {word A, word B} (between A and B
// when B directly follows A). The word is learned even when nothing is
// inserted; a unit the field already holds is not inserted again.
Value insertFuzzyUnit(Value& vocabulary, Value fuzzyLogic, const Value& field, const Value& unit, const Value& place);
// Removes the first unit of the field whose position is the word's (word
// looked up with its case unchanged).
Value removeFuzzyUnit(const Value& vocabulary, Value fuzzyLogic, const Value& field, const Value& unit);
// Learns the lower-cased unit word and appends its position to the class
// unless the class already holds it.
Value addClassUnit(Value& vocabulary, Value classifications, const Value& className, const Value& unit);
// Removes the last occurrence of the word's position (case unchanged) from
// the class.
Value removeClassUnit(const Value& vocabulary, Value classifications, const Value& className, const Value& unit);

// --- planning and signal files ---
// planning record {signal name, consequences}; consequence {title, part,
// {aspect, 22 increase / 21 decrease, amount}}, compared whole.
// A signal is a position of Planning (a number) or a signal name (a text).

// Position of the first consequence of that signal equal to consequence; 0
// when none, or when the signal is not in Planning. Changes nothing.
std::int64_t findConsequence(const Value& planning, const Value& signal, const Value& consequence);
// Adds a missing signal name as {name, {}} at the end, then appends the
// consequence to that signal unless findConsequence finds it. An empty name
// or a position outside Planning leaves it unchanged.
Value addConsequence(Value planning, const Value& signal, const Value& consequence);
// Appends {path, 0, {}, 0} unless findSignalFile finds the path.
Value addSignalFile(Value signalFiles, const Value& path);
// Affected signals {line, Planning position, toggle, parameters} name their
// signal by position, so removing a Planning record renumbers them beside
// it: positions past the removed one go down by one, references to it
// become 0 (a position that names no signal). Removes the record at
// position from planning and renumbers every affected signal of
// signalFiles; a position outside Planning changes neither table. Answers
// whether a record went.
bool removePlanningSignal(Value& planning, Value& signalFiles, const Value& position);
// The signal reference of an affected signal after Planning record i went.
Value signalReferenceAfterRemoval(const Value& reference, std::int64_t i);

// --- conversions (ConversionalLogic) ---

// record as the conversion panel builds it:
//   {{X word, Y word}, {"Less"/"More" list position, number text},
//    {"Minus"/"Plus" list position, number text}}
// becomes {{X position, Y position}, {MLFunc code, number}, {PMFunc code,
// number}} (both words learned) and is appended unless an equal record is
// there. Any other record is a numeric equality {word, value text}: the word
// is learned, the value read as a number, and it replaces the value of the
// word's existing equality or is appended as a new one.
Value addConversion(Value& vocabulary, Value conversionalLogic, const Value& record);

}  // namespace quenlor
