#pragma once
// Entry builders of the logic tables: the one place where the fields of a
// logic (as a Logic Window panel reads them or an internal-function statement
// carries them) become the entry its table stores. Panels and statements both
// build through these, so a statement removes exactly what a panel added and
// the reverse.
//
// Builders that meet words learn them into the Vocabulary passed in (and the
// Direct builder its word pairs into AssociationList) whatever they return,
// as the editors do. A field of the wrong kind (a number where words are
// read, a record too short) gives no entry rather than a half-built one.

#include <optional>

#include "core/value.hpp"

namespace quenlor {

// --- Direct logic ---
// The 18 direct fields: the relations of rows 1..6 (a relation word or a
// position of the sorted pick list), then the left and right words of rows
// 1..6 (texts, or lists of words used as they are). Rows 1..5 are a
// statement with its conditions, row 6 the absolute row.
struct DirectLogicEntries {
  std::optional<Value> absolute;  // {{code 6, positions 6}}
  std::optional<Value> full;      // {{{code 1, positions 1}}, {condition rows}}
};
// Tokenises the word fields, pairs left against right words per row, turns
// the pairs into AssociationList positions (rows from 6 down to 1, pairs last
// first, which gives new words and associations their positions), then
// builds the absolute entry (row 6 has a position) and the full entry (rows
// 1 and 2 have positions; empty condition rows dropped, rows of one code
// merged, repeated positions dropped). No entry when fields is not a list of
// 18 with word fields that are texts or word lists.
DirectLogicEntries buildDirectLogicEntries(Value& vocabulary, Value& associationList, const Value& fields);
// The 18 fields of a statement payload: 15 values are five rows {left,
// relation, right}; 3 values are the absolute row whose relation is given
// here as absoluteRelation. Any other length is read as the five-row form
// (missing values empty).
Value directFieldsFromRows(const Value& payload, const Value& absoluteRelation);

// --- Comparative logic ---
// ComparativeRow {code, A positions, B positions, C positions}.
// A statement's word field: lower-cased, split at blanks, each word learned
// (addOrRaise) and replaced by its position; {} for an empty text. A field
// that is not a text gives nothing (nullopt).
std::optional<Value> comparativeWords(Value& vocabulary, const Value& text);
// {statement row, {condition row, second condition row}}; nothing when a
// word list of the statement row or the first condition is empty; the second
// condition is left out when one of its word lists is empty.
std::optional<Value> comparativeEntry(const Value& statementRow, const Value& condition1, const Value& condition2);
// {row, {}}; nothing when one of its word lists is empty.
std::optional<Value> comparativeVariantEntry(const Value& row);
// The entry of a statement payload: 4 values are the variant form, any other
// length (12 expected) the full form. A relation field loses its first and
// last character before it is looked up; a relation that is not a text reads
// as code 0. Words are learned row by row (relation, A, B, C) even when no
// entry results.
std::optional<Value> buildComparativeEntry(Value& vocabulary, const Value& payload);

// --- Quantum, relational, abstract ---
// {aspect, {title, part}, {percent, direction, amount}, {ticks, stop, reset}}
// with percent, ticks, stop and reset read as numbers (the amount stays as
// typed); nothing for another shape.
std::optional<Value> quantumEntry(const Value& payload);
// {field 1, code, {word X, word Y}, parameter} of the description form
// (aspectForm false: both words learned, lower-case as given, and replaced by
// their positions) or of the aspect form (true: the word learned and
// replaced, the degree and parameter read as numbers). Nothing for another
// shape.
std::optional<Value> relationalEntry(Value& vocabulary, const Value& payload, bool aspectForm);
// AbstractEntry {trait, aspect, kind, degree}: kind 23 stays 23, any other
// kind is 24 (void); the degree read as a number.
Value abstractEntry(const Value& trait, const Value& aspect, const Value& kind, const Value& degree);

// --- Conceptual variants ---
// {title, type choice 1 Text / 2 Value, parameter} -> ConceptVariant {title,
// 0 or 1, parameter (a number for a value variant)}; nothing when the title
// or the parameter is blank or no type was chosen.
std::optional<Value> variantRecord(const Value& title, const Value& typeChoice, const Value& parameter);

// --- Personality ---
// Likes and Opinions entries {flag or opinion, {aspect, UOSFunc, parameter},
// strength}; Ethics, Motivations, Fears and Humor entries {{aspect, UOSFunc,
// parameter}, strength}. The parameter and the strength are read as numbers;
// nothing when the payload lacks the clause.
std::optional<Value> personalityEntry(const Value& payload, bool keyedByFirstField);

// --- Conversions ---
// {{X word, Y word}, {MLFunc code, number}, {PMFunc code, number}} with both
// words learned and replaced by their positions and both numbers read;
// nothing for another shape.
std::optional<Value> conversionEntry(Value& vocabulary, const Value& record);

}  // namespace quenlor
