// The agent side of the list editors: associations and recursive words,
// classifications, fuzzy fields and units, responsive matches and
// conceptual variants.

#include "core/keyed_index.hpp"
#include "core/logic_entries.hpp"
#include "core/logic_records.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"
#include "core/words.hpp"
#include "dialogue/responsive.hpp"
#include "ui/logic/editor_models.hpp"
#include "ui/logic/list_contents.hpp"

namespace quenlor::ui::logic {

namespace {

Value text(const std::string& s) { return Value::text(s); }

// Removes every record whose field 1 is title, from the last to the first.
void removeTitled(Value& table, const std::string& title) {
  Value t = text(title);
  // Walks backwards because eraseIndexed shifts the later records down, so the positions still to
  // visit stay right and neighbouring duplicates are all caught. The test i-- > 0 also ends
  // cleanly for an empty table, where the unsigned index must not go below zero. Index 0 is erased
  // as position 1.
  for (std::size_t i = table.size(); i-- > 0;) {
    if (table[i][0] == t) eraseIndexed(table, static_cast<std::int64_t>(i + 1));
  }
}

}  // namespace

// --- associations and recursive words ---

std::optional<Refusal> addWordAssociation(Agent& agent, const std::string& word1, const std::string& word2) {
  // One blank word is enough to refuse, and this happens before the table is touched.
  if (word1.empty() || word2.empty())
    return Refusal{"Some fields were left blank. Please ensure that both word boxes are filled out.",
                   "Can't Add Associatives"};
  // The pair is stored as {word1, word2} in typed order, which associationLines prints back as
  // "word1 & word2".
  addUniqueElement(agent[TableId::AssociativeLogic], Value::list({text(word1), text(word2)}));
  return std::nullopt;
}

std::optional<Refusal> addRecursiveWord(Agent& agent, const std::string& word) {
  if (word.empty()) return Refusal{"No recursive word was specified.", "Can't Add RecursiveWord"};
  addUniqueElement(agent[TableId::RecursiveWords], text(word));
  return std::nullopt;
}

// Lines come out in table order, one per entry, so the position of a chosen line in an unsorted
// list is the 1-based position removeAtPosition takes.
std::vector<std::string> associationLines(const Value& associativeLogic) {
  std::vector<std::string> lines;
  lines.reserve(associativeLogic.size());
  for (std::size_t i = 0; i < associativeLogic.size(); ++i) {
    Value entry = associativeLogic[i];
    lines.push_back(toString(entry[0]) + " & " + toString(entry[1]));
  }
  return lines;
}

std::vector<std::string> recursiveWordLines(const Value& recursiveWords) {
  std::vector<std::string> lines;
  lines.reserve(recursiveWords.size());
  for (std::size_t i = 0; i < recursiveWords.size(); ++i) lines.push_back(toString(recursiveWords[i]));
  return lines;
}

// --- classifications ---

ClassOutcome sendClassifications(Agent& agent, const std::string& newClass, const std::string& newUnit,
                                 const std::string& selectedClass) {
  ClassOutcome out;
  // A reference into the agent: the unit step below therefore works on the table that already
  // holds a class added in the same call.
  Value& table = agent[TableId::Classifications];
  if (!newClass.empty()) {
    table = addClass(table, text(newClass));
    // Set whenever the field held text, whatever addClass did with it, so it tells the caller the
    // text was used and not that the table grew.
    out.classAdded = true;
  } else if (newUnit.empty()) {
    // Reached only when both fields are empty; a unit without a new class goes on to the check
    // below.
    out.refusals.push_back({"You must enter a Class or Unit to send.", "No Data Entered"});
  }
  if (!newUnit.empty()) {
    // The unit goes to the class chosen in the list, not to the one just typed. With both fields
    // filled and nothing chosen, the class is added, the unit is refused, and the outcome carries
    // classAdded together with one refusal.
    if (selectedClass.empty()) {
      out.refusals.push_back({"You must select Class to add Unit to.", "No Class Selected"});
    } else {
      table = addClassUnit(agent[TableId::Vocabulary], table, text(selectedClass), text(newUnit));
      out.unitAdded = true;
    }
  }
  return out;
}

void removeClassTitled(Agent& agent, const std::string& title) { removeTitled(agent[TableId::Classifications], title); }

void removeClassUnitWord(Agent& agent, const std::string& classTitle, const std::string& word) {
  Value& table = agent[TableId::Classifications];
  table = removeClassUnit(agent[TableId::Vocabulary], table, text(classTitle), text(word));
}

// --- fuzzy ---

bool addFuzzyField(Agent& agent, const std::string& title) {
  if (title.empty()) return false;
  Value& table = agent[TableId::FuzzyLogic];
  table = addTitledList(table, text(title));
  return true;
}

FuzzyOutcome sendFuzzyUnit(Agent& agent, const FuzzyUnitForm& f) {
  FuzzyOutcome out;
  if (f.field.empty()) {
    out.refusal = Refusal{"You must select a field to add the unit to.", "Field not defined"};
    return out;
  }
  if (f.unit.empty()) {
    out.refusal = Refusal{"No Unit Title has been defined.", "Must define Unit"};
    return out;
  }
  // Takes one of two shapes: a plain text for "First" or "Last", or a two-element list for "Same
  // as" and for a place between two units. The branches are tried in order, so first wins over
  // last, last over sameAs, and the between texts count only when no flag is set.
  Value place;
  if (f.first) {
    place = text("First");
  } else if (f.last) {
    place = text("Last");
  } else if (f.sameAs) {
    // An empty same-value text places nothing, silently.
    out.placed = true;
    // placed is already true here, so the caller clears the form although the table stays as it
    // was.
    if (f.sameText.empty()) return out;
    place = Value::list({text("Same as"), text(f.sameText)});
  } else if (!f.between1.empty() && !f.between2.empty()) {
    // Both neighbours are needed; with only one filled in, the unit is refused for lack of a
    // position.
    place = Value::list({text(f.between1), text(f.between2)});
  } else {
    out.refusal = Refusal{"No Position for unit has been defined.", "Must define position"};
    return out;
  }
  Value& table = agent[TableId::FuzzyLogic];
  table = insertFuzzyUnit(agent[TableId::Vocabulary], table, text(f.field), text(f.unit), place);
  out.placed = true;
  return out;
}

void removeFuzzyFieldTitled(Agent& agent, const std::string& title) { removeTitled(agent[TableId::FuzzyLogic], title); }

void removeFuzzyUnitLine(Agent& agent, const std::string& field, const std::string& line) {
  // Without a selected field there is no list to remove from, so the call quietly does nothing.
  if (field.empty()) return;
  std::string word = line;
  // Drops one trailing mark only, so "warm*" is looked up as "warm" while "warm" passes unchanged.
  if (!word.empty() && word.back() == '*') word.pop_back();  // the same-value mark the list shows
  Value& table = agent[TableId::FuzzyLogic];
  table = removeFuzzyUnit(agent[TableId::Vocabulary], table, text(field), text(word));
}

// --- responsive ---

std::optional<Value> wildcardMatch(Agent& agent, const std::string& inputWildcards,
                                   const std::string& outputWildcards) {
  Value in = convertInput2(text(inputWildcards));
  Value out = convertInput2(text(outputWildcards));
  // Checked before any word is learned, so a half-filled form leaves the Vocabulary alone.
  if (in.size() == 0 || out.size() == 0) return std::nullopt;
  Value& vocabulary = agent[TableId::Vocabulary];
  const Value star = text("*");
  // Swaps words for Vocabulary positions but keeps the mark as text. If "cat" sits at position 7,
  // the words {"*", "cat"} become {"*", 7}; matchLines later tells the two apart by whether the
  // element is a number.
  auto positions = [&](const Value& words) {
    Value result = Value::list();
    for (std::size_t i = 0; i < words.size(); ++i)
      result.push(words[i] == star ? star : Value(learnValue(vocabulary, words[i])));
    return result;
  };
  // Input words are learned before output words, which fixes the order in which new words enter
  // the Vocabulary.
  Value inPositions = positions(in);
  Value outPositions = positions(out);
  return Value::list({inPositions, outPositions});
}

void addPendingMatch(Value& pending, const Value& match) { pending = addUnique(pending, match); }

bool sendResponsive(Agent& agent, const std::string& input, const std::string& output, const Value& pending) {
  Value in = convertInput2(text(input));
  // The output goes through tokenizeInput while the input goes through convertInput2, so the two
  // texts are not split by the same routine and should not be swapped.
  Value out = tokenizeInput(text(output));
  if (in.size() == 0 || out.size() == 0 || pending.size() == 0) return false;
  Value& table = agent[TableId::ResponsiveLogic];
  // pending is only read here; emptying it after a successful send is left to the caller.
  table = buildResponsiveRecord(agent, table, Value::list({in, out, pending}));
  return true;
}

std::vector<std::string> matchLines(const Value& vocabulary, const Value& pending, bool asWords) {
  std::vector<std::string> lines;
  const Value star = Value::text("*");
  for (std::size_t m = 0; m < pending.size(); ++m) {
    std::string line;
    for (std::size_t side = 0; side < 2; ++side) {
      // Side 0 holds the input words and side 1 the output words, so each match must have both
      // lists, as wildcardMatch builds them.
      Value words = pending[m][side];
      line += "(";
      for (std::size_t w = 0; w < words.size(); ++w) {
        if (w) line += ", ";
        Value word = words[w];
        // Only numbers are looked up. With "cat" at 7 and "dog" at 9, the match {{"*", 7}, {9}}
        // reads "(*, cat) (dog) " when asWords is set and shows the numbers otherwise; the space
        // after each bracket stays, also at the end of the line.
        line += asWords && word.isNumber() ? vocabularyWord(vocabulary, word) : toString(word);
      }
      line += ") ";
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// --- conceptual ---

std::optional<Refusal> sendConcept(Agent& agent, const std::string& title, int typeChoice,
                                   const std::string& parameter) {
  // variantRecord is asked only when both texts are filled. It may itself answer nothing, for
  // which the user sees the same refusal as for an empty text.
  std::optional<Value> record = title.empty() || parameter.empty()
                                    ? std::nullopt
                                    : variantRecord(text(title), Value(typeChoice), text(parameter));
  if (!record)
    return Refusal{
        "Not all of the parameters were filled out.\nPlease ensure that Input and Output boxes are filled "
        "out,\nand all of the required lists are selected.",
        "Fields Left Blank"};
  addUniqueElement(agent[TableId::ConceptualLogic], *record);
  return std::nullopt;
}

std::vector<std::string> conceptLines(const Value& conceptualLogic) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < conceptualLogic.size(); ++i) {
    Value v = conceptualLogic[i];
    // A stored type equal to 1 marks a value, printed with valueToText; any other type is shown as
    // letters. A value entry reads like "Ttl: size; Tp: Val; Prmtr: 5".
    bool value = v[1] == Value(1);
    std::string parameter = value ? valueToText(v[2]) : toString(v[2]);
    lines.push_back("Ttl: " + toString(v[0]) + "; " + "Tp: " + (value ? "Val; " : "Ltrs; ") + "Prmtr: " + parameter);
  }
  return lines;
}

std::optional<LoadedConcept> loadConcept(Agent& agent, int position) {
  Value& table = agent[TableId::ConceptualLogic];
  // The entry must be read before removeAtPosition takes it out of the table; the result of that
  // call then decides whether the position was valid and the entry may be used.
  Value entry = table.at1(position);
  if (!removeAtPosition(table, position)) return std::nullopt;
  bool value = entry[1] == Value(1);
  // The list choice is not the stored number: stored type 1 becomes choice 2, and anything else
  // becomes choice 1. The parameter is turned to text by the same rule conceptLines uses.
  return LoadedConcept{toString(entry[0]), value ? 2 : 1, value ? valueToText(entry[2]) : toString(entry[2])};
}

}  // namespace quenlor::ui::logic
