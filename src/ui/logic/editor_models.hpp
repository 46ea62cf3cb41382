#pragma once
// What the Logic Window's editors do to the agent, without any window: each
// takes the panel's fields as typed (texts are bytes as typed; list choices
// as positions, 0 for none) and changes the agent's tables through the entry
// builders and record operations the internal-function statements use too,
// so a panel stores exactly what the matching statement stores. The
// handlers read the panel, call these, and show what they answer.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/agent.hpp"
#include "core/value.hpp"

namespace quenlor::ui::logic {

struct Refusal {
  std::string_view message;
  std::string_view title;
};

// --- Direct ---
// relations: the six relation fields; words: row 1 left, row 1 right, ...,
// row 6 right. Learns words and pairs, appends the absolute entry then the
// full entry unless equal ones are there. True when rows 6, 1 and 2 give no
// word pair at all (the "Fields are blank" case).
bool sendDirect(Agent& agent, const std::array<std::string, 6>& relations, const std::array<std::string, 12>& words);

// --- Abstract --- each row: aspect, degree, trait.
// Refusal when both rows miss a field; otherwise the Void row (kind 24) and
// then the Exists row (23) are appended unless present.
std::optional<Refusal> sendAbstract(Agent& agent, const std::array<std::string, 3>& voidRow,
                                    const std::array<std::string, 3>& existsRow);

// --- Comparative --- each row: relation text, A, B, C word fields. Every
// word field is one Vocabulary word (lower-cased), learned row by row even
// when no entry results. The variant (row 4) then the statement are stored.
std::optional<Refusal> sendComparative(Agent& agent, const std::array<std::array<std::string, 4>, 4>& rows);

// --- Relational ---
struct RelationalForm {
  std::string description;
  int comparison = 0;  // "is" choice position
  std::string xAspect, yAspect, by;
  std::string aspect;  // "Anything With"
  int degreeChoice = 0;
  std::string number, rAspect, atDegree;
};
std::optional<Refusal> sendRelational(Agent& agent, const RelationalForm& form);

// --- Conversional ---
struct ConversionalForm {
  std::string x, times;
  int moreLess = 0;
  int minusPlus = 0;
  std::string amount, y;
  std::string equalX, equalNumber;
};
std::optional<Refusal> sendConversional(Agent& agent, const ConversionalForm& form);

// --- Associations and recursive words ---
std::optional<Refusal> addWordAssociation(Agent& agent, const std::string& word1, const std::string& word2);
std::optional<Refusal> addRecursiveWord(Agent& agent, const std::string& word);
std::vector<std::string> associationLines(const Value& associativeLogic);  // "a & b"
std::vector<std::string> recursiveWordLines(const Value& recursiveWords);

// Removes the element at a 1-based position that a list showed; a position
// outside the table (a stale or refilled list) changes nothing: false.
bool removeAtPosition(Value& table, int position);

// --- Classifications ---
// selectedClass: the text chosen in "Classes:", "" for none. Answers the
// refusals shown, in order (a class may be added before a unit is refused).
struct ClassOutcome {
  std::vector<Refusal> refusals;
  bool classAdded = false;  // the "New Class:" text was used
  bool unitAdded = false;   // the "New Unit:" text was used
};
ClassOutcome sendClassifications(Agent& agent, const std::string& newClass, const std::string& newUnit,
                                 const std::string& selectedClass);
void removeClassTitled(Agent& agent, const std::string& title);
void removeClassUnitWord(Agent& agent, const std::string& classTitle, const std::string& word);

// --- Fuzzy ---
bool addFuzzyField(Agent& agent, const std::string& title);  // false: empty title
struct FuzzyUnitForm {
  std::string field;  // the selected field, "" for none
  std::string unit;
  bool first = false, last = false, sameAs = false;
  std::string sameText, between1, between2;
};
struct FuzzyOutcome {
  std::optional<Refusal> refusal;  // shown directly
  bool placed = false;             // a placement ran (the form is cleared)
};
FuzzyOutcome sendFuzzyUnit(Agent& agent, const FuzzyUnitForm& form);
void removeFuzzyFieldTitled(Agent& agent, const std::string& title);
// A line of the units list ("warm*" drops its mark).
void removeFuzzyUnitLine(Agent& agent, const std::string& field, const std::string& line);

// --- Responsive ---
// {input words, output words} with every word but "*" learned and replaced
// by its position; nothing when either text gives no word.
std::optional<Value> wildcardMatch(Agent& agent, const std::string& inputWildcards, const std::string& outputWildcards);
// Appends the match to pending unless an equal match is there.
void addPendingMatch(Value& pending, const Value& match);
// Stores the entry with the pending matches; false (nothing stored) when the
// input, the output or the pending list is empty.
bool sendResponsive(Agent& agent, const std::string& input, const std::string& output, const Value& pending);
// "(w1, w2) (w3) " per match; positions shown as their Vocabulary words when
// asWords, the mark "*" as it is.
std::vector<std::string> matchLines(const Value& vocabulary, const Value& pending, bool asWords);

// --- Conceptual ---
std::optional<Refusal> sendConcept(Agent& agent, const std::string& title, int typeChoice,
                                   const std::string& parameter);
std::vector<std::string> conceptLines(const Value& conceptualLogic);
struct LoadedConcept {
  std::string title;
  int typeChoice = 0;
  std::string parameter;
};
// Takes the entry at position out of the table; nothing for a stale position.
std::optional<LoadedConcept> loadConcept(Agent& agent, int position);

}  // namespace quenlor::ui::logic
