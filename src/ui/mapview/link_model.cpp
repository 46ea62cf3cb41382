/*
 * Carries out one request of the Find Link window against the agent's tables. applyLinkRequest
 * branches on the mode and then on the table name: a name in kInitialLists goes to
 * addToInitialList when adding, while other names are looked up with findMapByName. The parameters
 * arrive as typed text and become words, tags, roles or numbers depending on the target table. A
 * location search changes the view state instead of a table, and sortShownMap later works from
 * what it stored there.
 */
#include "ui/mapview/link_model.hpp"

#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/vocabulary_tables.hpp"
#include "core/weighted.hpp"
#include "core/words.hpp"

namespace quenlor::ui::mapview {

namespace {

constexpr std::string_view kInitialLists[] = {"Vocabulary",     "preSyntax",   "Syntax",
                                              "SentenceForms",  "IQuantities", "OQuantities",
                                              "InputPositions", "Semantics",   "SameSent"};

bool listHolds(const Value& names, std::string_view name) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (toString(names[i]) == name) return true;
  }
  return false;
}

// The number a parameter reads as; 0 for a text that reads as no number.
Value numberOf(const std::string& text) {
  Value v = toNumber(Value::text(text));
  return v.isNumber() ? v : Value(0);
}

// Add Link's reading, which Remove Link shares: "yes" 1, "no" 0 in any
// letter case, otherwise the number the text reads as.
Value linkNumber(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  // Only the lowered copy is compared, so "YES" gives 1; a number is read from the text as typed.
  if (lower == "yes") return Value(1);
  if (lower == "no") return Value(0);
  return numberOf(text);
}

// Dereferences without a check, so the name has to be one that tableByName knows.
Value& table(Agent& agent, std::string_view name) { return *tableByName(agent, name); }

void addToInitialList(Agent& agent, std::string_view name, const std::string& p1, const std::string& p2) {
  Value& list = table(agent, name);
  const Value& vocabulary = agent[TableId::Vocabulary];
  // Runs valueOf on each non-empty parameter in turn; a false result means the text gives no value
  // and nothing is stored. With both parameters filled, one request adds two values.
  auto eachParameter = [&](auto&& valueOf) {
    for (const std::string* p : {&p1, &p2}) {
      if (p->empty()) continue;
      Value v;
      if (valueOf(*p, v)) list = addOrRaise(std::move(list), v);
    }
  };
  if (name == "Vocabulary") {
    eachParameter([](const std::string& p, Value& v) { return v = Value::text(p), true; });
  } else if (name == "Syntax") {
    eachParameter([](const std::string& p, Value& v) { return v = parseTagNames(Value::text(p)), true; });
  } else if (name == "SameSent") {
    eachParameter([&](const std::string& p, Value& v) {
      Value words = tokenizeInput(Value::text(p));
      v = Value::list();
      // The lookup result is pushed unfiltered, so the stored list keeps one element for each
      // word, in word order.
      for (std::size_t i = 0; i < words.size(); ++i) v.push(Value(findByKey(vocabulary, words[i])));
      return true;
    });
  } else if (name == "SentenceForms") {
    eachParameter([](const std::string& p, Value& v) {
      Value words = tokenizeInput(Value::text(p));
      v = Value::list();
      for (std::size_t i = 0; i < words.size(); ++i) {
        std::int64_t role = roleNumber(words[i]);
        if (role == 25) {
          // Role 25 on a single word discards the roles gathered so far and stores three empty
          // lists instead: for roles 3, 25, 4 the 3 is dropped and the 4 is not read.
          v = Value::list({Value::list(), Value::list(), Value::list()});
          break;
        }
        v.push(Value(role));
      }
      return true;
    });
  } else if (name == "IQuantities" || name == "OQuantities") {
    eachParameter([](const std::string& p, Value& v) {
      v = numberOf(p);
      // A quantity of 0 is not stored, which also drops text that reads as no number.
      return v.asDouble() != 0;
    });
  } else {
    // preSyntax, Semantics, InputPositions: {word position, code}.
    std::int64_t word = p1.empty() ? 0 : findByKey(vocabulary, Value::text(p1));
    // The pair is keyed on the word's Vocabulary position, so without a known word in the first
    // parameter nothing is stored.
    if (word == 0) return;
    Value code;
    if (name == "preSyntax") {
      Value tags = parseTagNames(Value::text(p2));
      if (tags.size() == 0 || tags[0] == Value(25)) return;
      code = tags[0];
    } else if (name == "Semantics") {
      std::int64_t role = p2.empty() ? 25 : roleNumber(Value::text(p2));
      if (role == 25) return;
      code = Value(role);
    } else {
      code = p2.empty() ? Value(0) : numberOf(p2);
      if (code.asDouble() == 0) return;
    }
    // A word at position 7 with role 3 goes in as the pair {7, 3}.
    list = addOrRaise(std::move(list), Value::list({Value(word), code}));
  }
}

}  // namespace

bool isInitialListName(std::string_view name) {
  for (std::string_view n : kInitialLists) {
    if (n == name) return true;
  }
  return false;
}

Value* findMapByName(Agent& agent, std::string_view name) {
  // The name must be among the link or I/O names before tableByName is asked, so the agent's other
  // tables give nullptr here.
  if (!listHolds(linkMapNames(), name) && !listHolds(ioMapNames(), name)) return nullptr;
  return tableByName(agent, name);
}

LinkResult applyLinkRequest(Agent& agent, MapViewState& state, const LinkRequest& r) {
  switch (r.mode) {
    case LinkMode::None: return {{}, RefusalPath::Logged, false};
    case LinkMode::LocationList: {
      if (isInitialListName(r.map)) {
        return {{"       Location Lists cannot be \nextracted from initial or empty lists.", "Can't Extract List"},
                RefusalPath::Logged,
                false};
      }
      if (r.parameter1.empty() && r.parameter2.empty()) return {{}, RefusalPath::Logged, false};
      Value* links = findMapByName(agent, r.map);
      // An unknown table is searched as an empty list, so the view still switches to a location
      // list.
      Value searched = links ? *links : Value::list();
      // The first parameter wins when both are filled: with "4" and "9" the search is for 4 with
      // selector 1, and the 9 is not used.
      bool first = !r.parameter1.empty();
      Value n = numberOf(first ? r.parameter1 : r.parameter2);
      Value positions = findLinks(searched, n, Value(first ? 1 : 2));
      // Sorting starts again from this pair, so it has to hold the table as searched next to the
      // positions found in it.
      state.locationListSource = Value::list({searched, positions});
      state.locationList = positions;
      state.focusCode = kLocationListCode;
      return {};
    }
    case LinkMode::Add:
      if (isInitialListName(r.map)) {
        addToInitialList(agent, r.map, r.parameter1, r.parameter2);
      } else if (Value* links = findMapByName(agent, r.map)) {
        *links = addOrRaise(std::move(*links), Value::list({linkNumber(r.parameter1), linkNumber(r.parameter2)}));
      }
      return {};
    case LinkMode::Remove:
      if (isInitialListName(r.map)) {
        return {{"Cannot remove from an Initial or empty Lists.", "Can't Remove Field"}, RefusalPath::DirectOnly, true};
      }
      if (Value* links = findMapByName(agent, r.map)) {
        // Read as Add Link reads them, so every link it stores (a 0 index,
        // a "no" flag) can be removed again.
        std::int64_t i = findByKey(*links, Value::list({linkNumber(r.parameter1), linkNumber(r.parameter2)}));
        // Positions count from 1; without a match the table stays as it was and the request still
        // ends normally.
        if (i > 0) *links = clearSeq(std::move(*links), Value(i));
      }
      return {};
  }
  return {};
}

}  // namespace quenlor::ui::mapview
